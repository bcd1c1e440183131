#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/tasks/promise.h"
#include "foundation/util/introspection/class_fields_data.h"
#include "kits/shop/items/shop_item_enums.h"

namespace Velkor::Orvan::Shop {

class ShopController;
class ShopItemUI;
struct ShopCategory;

/// Something that a player can unlock and select. The item is only its description: whether it is unlocked,
/// new or selected is in the save, under its id. Shared through `std::shared_ptr`.
class GenericShopItem : public std::enable_shared_from_this<GenericShopItem> {
 public:
  using SpritePtr = std::shared_ptr<engine::Sprite>;

  // Each is followed by the id.
  static constexpr std::string_view ItemUnlockedKey = "VelkorShopItemUnlocked-";
  static constexpr std::string_view ShowUnlockNotificationUIKey = "VelkorShopShowUnlockNotificationUI-";
  static constexpr std::string_view ItemRemainingrewardedKey = "VelkorShopItemRemainingRewarded-";

  GenericShopItem() = default;
  GenericShopItem(std::string id, std::string itemName, SpritePtr previewImage)
      : id(std::move(id)), itemName(std::move(itemName)), previewImage(std::move(previewImage)) {}
  virtual ~GenericShopItem() = default;

  /// `Selected` is the shop's word, not the item's.
  ShopItemStatus status() const;
  /// Stores that the item is unlocked, unless given `Locked`: locking is `Lock`.
  void SetStatus(ShopItemStatus status);
  /// Null when the scene has none.
  ShopController* shopController() const;
  void SetShopController(ShopController& controller);

  virtual std::string ToString() const { return id; }
  virtual ShopCategory* GetCategory() const;

  virtual void OnClick();
  /// True also when it was unlocked already. `displayNotificationUI` gives it the "new" badge.
  virtual bool Unlock(bool displayNotificationUI);
  /// A selected item first gives way to its category's default.
  virtual bool Lock();
  virtual bool CanUnlock() const { return true; }
  virtual bool IsUnlocked() const;
  virtual bool Select() = 0;
  virtual void ClickedLocked() = 0;
  virtual void UpdateUI();

  /// Whether it is owed the "new" badge.
  bool IsNewlyUnlocked() const;
  void SetNewlyUnlocked(bool isNew);
  void ForgetNewlyUnlocked();

  virtual engine::Promise<bool> WatchRewarded(const std::string& source);
  virtual int GetRemainingRewardedToUnlock() const;
  virtual void SetRemainingRewardedToUnlock(int value);

  // Set by the item table.
  std::string id;
  /// Each is a key of the language table, or else the text itself.
  std::string itemName;
  std::string description;
  SpritePtr previewImage;
  engine::Color spriteColor;
  engine::Color spriteLockedColor;
  engine::Color SpriteSelectedColor;
  bool useLockedSprite = false;
  SpritePtr lockedSprite;
  bool useSelectedSprite = false;
  SpritePtr selectedSprite;
  int pageIndex = 0;
  ShopItemType type = ShopItemType::Normal;
  ShopItemSocialNetwork socialNetwork = ShopItemSocialNetwork::Velkor;
  /// How many ads unlock a `MultiRewarded` item.
  int nbRewarded = 2;
  std::string iAPBundleId;
  std::string categoryName = "Main";
  /// Extra values that it carries for its game.
  std::vector<Tools::Extensions::ClassFieldsData> subTypeData;

  /// Its cell, once the screen is built.
  engine::Ref<ShopItemUI> shopItemUi;

 private:
  std::string KeyOf(std::string_view prefix) const { return std::string(prefix) + id; }
  void RefreshShop();
  void AnnounceUnlock() const;

  mutable engine::Ref<ShopController> _shopController;
};

}  // namespace Velkor::Orvan::Shop

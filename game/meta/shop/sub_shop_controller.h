#pragma once

#include "game/meta/shop/sub_shop_item.h"
#include "kits/shop/shop_controller.h"

namespace engine::ui {
class ScrollView;
}

namespace game {

class ShopPreviewManager;

/// The game's shop, through which the runners, the daily race, the chests and the pop-ups reach its items.
class SubShopController final : public Velkor::Orvan::Shop::ShopController {
 public:
  using ShopCategory = Velkor::Orvan::Shop::ShopCategory;
  using ShopController::OpenShopOnCategory;
  using ShopController::ShowCategory;

  /// Throws when the scene has no shop of this class.
  static SubShopController& Instance();
  /// Null when it has none.
  static SubShopController* Existing();

  // Set by the scene.
  /// How much of the content `ScrollTo` passes in a frame.
  float scrollSpeed = 0.02f;
  /// The one on the canvas when left empty.
  engine::Ref<ShopPreviewManager> previewManager;

  // Each answers the first match, or null.
  SubShopItemPtr GetSubShopItem(std::string_view id) const { return AsSubShopItem(GetItem(id)); }
  SubShopItemPtr GetSelectedSubShopItem(std::string_view category) {
    return AsSubShopItem(GetSelectedItem(category));
  }
  SubShopItemPtr GetAvailableShopItemByTownAndCategory(TownType town, std::string_view category) const;
  SubShopItemPtr GetLockedShopItemByTownAndCategory(TownType town, std::string_view category) const;
  std::vector<SubShopItemPtr> GetAllSubShopItem() const;

  /// On the item's tab and page. An item that the shop does not hold opens nothing.
  void OpenShopOnItem(const ShopItemPtr& item);
  void OpenShopOnItem(std::string_view name) { OpenShopOnItem(GetSubShopItem(name)); }
  void OpenShopOnCategory(ShopCategory* category, int page) override;
  void CloseShop() override;
  void CreateItemsUI(bool force) override;
  void ShowCategory(ShopCategory* category) override;

  /// Scrolls until `child` is wholly on screen, or the content ends.
  void ScrollTo(engine::ui::ScrollView& scroll, engine::ui::Widget& child);

 private:
  SubShopItemPtr FindItem(TownType town, std::string_view category, bool unlocked) const;
  engine::Task SubScrollTo(engine::Ref<engine::ui::ScrollView> scroll, engine::Ref<engine::ui::Widget> child);
};

}  // namespace game

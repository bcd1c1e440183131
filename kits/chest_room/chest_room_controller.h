#pragma once

#include <memory>
#include <vector>

#include "foundation/core/scenix_singleton.h"
#include "kits/chest_room/chest_room_color_palette_scriptable.h"
#include "kits/chest_room/chest_room_item.h"

namespace Velkor::Tools::UI {
class Renderer3DController;
}

namespace Velkor::Orvan::ChestRoom {

class ChestRoomUI;

/// Owns the visit to the chest room, in which each key opens one chest and an ad brings the keys back, and
/// the saved count of the keys that were earned towards the next visit. The two kinds of key are unrelated.
class ChestRoomController : public foundation::ScenixSingleton<ChestRoomController> {
 public:
  static constexpr const char* kKeysCacheKey = "ChestRoomKeys";
  static constexpr const char* kRefillPlacement = "gift_mfzs";

  /// One visit.
  struct ChestRoomState {
    /// The first is the best reward, until the screen shuffles them.
    ChestRoomItems currentItems;
    int remainingKeys = 0;
    bool showRewardedButton = false;

    void UseKey();
    void RefillKeys();
  };

  // Set by the scene.
  engine::Ref<ChestRoomUI> chestRoomUI;
  /// The keys of a visit and of each refill.
  int nbKeys = 3;
  bool canHaveMoreChancesWithRewarded = true;
  bool displayMoneyAmount = true;
  Tools::UI::CameraSettingsPtr defaultCameraSettings = std::make_shared<Tools::UI::CameraSettings>();
  std::shared_ptr<engine::Sprite> coinImg;
  std::vector<int> coinAmounts;
  /// For authoring tools.
  std::shared_ptr<ChestRoomColorPaletteScriptable> colorPalette;

  ScenixChestRoomItemEvent OnChestOpen;
  engine::Event<> OnChestRoomOpen;
  engine::Event<> OnChestRoomClose;
  engine::Event<> OnChestRoomRewardedWatched;
  /// No key or no closed chest is left.
  engine::Event<> OnChestRoomAllKeysUsed;
  /// A refill gave exactly the keys for the chests that are left.
  engine::Event<> OnChestRoomAllChestsUnlocked;

  /// Hides the screen and reads the earned keys.
  virtual void Init();

  // Each begins a visit. Where rewards or amounts are missing, `coinAmounts` stands in.
  virtual void Show(ChestRoomItems items);
  virtual void Show(std::shared_ptr<ChestRoomItem> bestItem, const std::vector<int>& amounts);
  virtual void Show(const std::vector<Shop::ShopItemPtr>& items);
  virtual void Show(const Shop::ShopItemPtr& bestItem, const std::vector<int>& amounts);
  virtual void Close();
  virtual void UpdateUI();
  virtual void WatchRewardedForKeys();
  virtual void SetMoney(int money);

  /// The best item, if there is one, in place of the largest amount; then coins, from the most to the least.
  ChestRoomItems GenerateItemsList(std::shared_ptr<ChestRoomItem> bestItem,
                                   const std::vector<int>& amounts) const;

  void AddKey() { SaveKeys(_currentNbKeys + 1); }
  void Removekey() { SaveKeys(std::max(_currentNbKeys - 1, 0)); }
  void ResetAllKeys() { SaveKeys(0); }
  int GetNbKeys() const { return _currentNbKeys; }
  bool HasAllKeys() const { return _currentNbKeys >= nbKeys; }

  /// The visit in progress or the last one; an empty one before the first.
  ChestRoomState& currentState() { return _currentState; }
  /// Added to this object on first use, which destroys the object's children.
  Tools::UI::Renderer3DController& renderer3D();
  /// Links the first screen of the loaded scenes, unless one is linked.
  void SetChestRoomUI();

 protected:
  void OnWake() override;

  /// `rewards`, each in place of one of the largest amounts, and a coin chest for every other amount.
  ChestRoomItems WithCoinChests(ChestRoomItems rewards, std::vector<int> amounts) const;

 private:
  void SaveKeys(int count);
  void OnRewardedEnded(bool watched);

  ChestRoomState _currentState;
  int _currentNbKeys = 0;
};

}  // namespace Velkor::Orvan::ChestRoom

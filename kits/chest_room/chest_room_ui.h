#pragma once

#include <memory>
#include <vector>

#include "kits/chest_room/chest_room_item_ui.h"

namespace Velkor::Tools::UI {
class AdjustGridLayoutCellSize;
}

namespace Velkor::Orvan::ChestRoom {

class ChestRoomController;

/// The chest room's screen. Its animator gets the triggers "Open", "Close", "NoKeys", "NewKeys",
/// "showCheckmark" and "currencyBounce"; the closing clip is to end in `DeactivateGameObject`.
class ChestRoomUI : public engine::Behaviour {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  // Set by the scene.
  engine::Ref<engine::Animator> animator;
  /// Both optional: a game may lay its own counter over the screen.
  ObjectRef MoneyDisplayHolder;
  engine::Ref<engine::ui::Label> moneyText;
  ObjectRef ChestsHolder;
  /// Optional. Its "{0}" becomes the number of keys.
  engine::Ref<engine::ui::Label> openXChestsText;
  /// Optional.
  engine::Ref<ChestRoomItemUI> bestRewardUI;
  ObjectRef KeysHolder;
  ObjectRef rewardedButton, closeButton, noThanksButton;
  engine::Ref<Tools::UI::AdjustGridLayoutCellSize> adjustGrid;
  /// Carries a `ChestRoomItemUI`.
  engine::Template chestUITemplate;
  /// Carries a toggle, which is on while the key is unspent.
  engine::Template keyUITemplate;

  /// Set by the controller.
  engine::Ref<ChestRoomController> controller;
  int nbChestsOpened = 0;

  virtual void Open();
  virtual void Close();
  /// Deals the visit's chests anew. Those that were opened stay open.
  virtual void UpdateUI();
  virtual void UpdateKeysCountUI();
  virtual void AnimateNoMoreKeysUI(bool showRewardedButton);
  virtual void AnimateEarnedKeysUI();
  virtual void WatchRewarded();
  virtual void BestRewardDiscovered();

  void CreateKeys(int nbKeys);
  void DestroyKeys();
  /// Shuffles `items`.
  void CreateAllChests(ChestRoomItems& items);
  void CreateChestForItem(std::shared_ptr<ChestRoomItem> item);
  void DestroyAllChests();
  void DeactivateGameObject();

 protected:
  /// In no particular order.
  std::vector<engine::Ref<ChestRoomItemUI>> chests;
  bool bestRewardDiscovered = false;

 private:
  engine::Task StartIdleAnimations();
  void ShowButtons(bool offerRefill);
  void FillInKeyCount();

  engine::TaskHandle _idleAnimations;
};

}  // namespace Velkor::Orvan::ChestRoom

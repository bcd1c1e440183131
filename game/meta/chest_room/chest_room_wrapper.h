#pragma once

#include <memory>
#include <vector>

#include "game/meta/shop/sub_shop_item.h"
#include "kits/chest_room/chest_room_controller.h"

namespace engine::ui {
class Button;
}

namespace game {

/// The game's side of the chest room: when it may be opened, what it holds, paying out its chests, and
/// taking the player to the prize afterwards.
class ChestRoomWrapper final : public engine::Behaviour {
 public:
  using Reward = std::shared_ptr<Velkor::Orvan::ChestRoom::ChestRoomItem>;

  struct ChestRoomConfig {
    /// The best reward, for as long as it is locked. May be null.
    ShopItemPtr bestItem;
    /// For each set of keys, the chance in percent that it finds the best reward.
    std::vector<int> weightedRandomValues;
  };

  static constexpr const char* NB_OPENED_KEY = "NbChestRoomOpened";

  // Set by the scene.
  engine::Ref<engine::ui::Button> _buttonGetMyLoot;
  int _keysToOpen = 3;
  /// One for each opening; the last serves all later ones.
  std::vector<ChestRoomConfig> _instancesConfig;

  int KeysCount() const;
  bool ChestRoomUnlocked() const { return KeysCount() >= _keysToOpen; }
  void WinKey();

  void OpenChestRoom();
  /// However many keys the player has.
  void OpenWithRewarded();
  /// Forgets the visit and spends the earned keys.
  void Reset();
  /// Null when there is none.
  const ChestRoomConfig* GetCurrentConfig() const;

  // For the controller's events.
  void ChestOpened(const Reward& reward);
  void ChestRoomClosed();

 private:
  void OnFirstFrame() override;

  /// The best reward first; none once the shop has no ordinary item left to win.
  std::vector<ShopItemPtr> ChooseRewards() const;
  void OnRewardedEnded(bool watched);

  ShopItemPtr _presentedItem;
  Reward _chestRoomBestReward;
  int _nbChestRoomOpened = 0;
};

}  // namespace game

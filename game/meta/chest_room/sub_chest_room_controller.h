#pragma once

#include <vector>

#include "kits/chest_room/chest_room_controller.h"

namespace game {

/// The game's rewards behave as the kit's do.
using SubChestRoomItem = Velkor::Orvan::ChestRoom::ChestRoomItem;

/// Fills the room up with coin chests, and draws for each set of keys whether it will find the best reward.
/// `SubChestRoomUI` then moves that reward between the closed chests to make the draw come true.
class SubChestRoomController final : public Velkor::Orvan::ChestRoom::ChestRoomController {
 public:
  using ChestRoomItems = Velkor::Orvan::ChestRoom::ChestRoomItems;

  /// Throws when the scene's controller is of another class.
  static SubChestRoomController& Instance();

  /// The chance in percent for a visit's first keys, and then for each refill. With none, the best reward
  /// stays in the chest that it was dealt into.
  std::vector<int> weightsByKeySet;
  /// How many more clicks of this set the best reward may be found with.
  int ChestsInKeySet = 0;

  bool WeightMode() const { return _weightMode; }
  bool KeySetHasBestReward() const { return _keySetHasBestReward; }

  using ChestRoomController::Show;
  void Show(ChestRoomItems rewards) override;
  /// Moves on to the next set of keys, whatever comes of the ad.
  void WatchRewardedForKeys() override;

  ChestRoomItems SubGenerateItemsList(ChestRoomItems rewards, std::vector<int> amounts = {}) const {
    return WithCoinChests(std::move(rewards), std::move(amounts));
  }
  void UpdateKeySet(bool reset);
  int GetCurrentKeySetWeight() const;

 private:
  bool _weightMode = false;
  bool _keySetHasBestReward = false;
  int _keySet = 0;
  int _totalChests = 0;
};

}  // namespace game

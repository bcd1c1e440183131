/*
 * Turns the rewards into a full room of chests and decides, one set of keys at a time, whether the
 * best reward can be found. `Show` starts at set 0, and each `WatchRewardedForKeys` moves on by
 * one before the kit's own handling.
 */
#include "game/meta/chest_room/sub_chest_room_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace game {

SubChestRoomController& SubChestRoomController::Instance() {
  return dynamic_cast<SubChestRoomController&>(ChestRoomController::Instance());
}

void SubChestRoomController::Show(ChestRoomItems rewards) {
  ChestRoomItems items = SubGenerateItemsList(std::move(rewards));
  _totalChests = static_cast<int>(items.size());
  _weightMode = !weightsByKeySet.empty();
  // Needs `_totalChests`, so the chests are counted first.
  if (_weightMode) UpdateKeySet(true);
  ChestRoomController::Show(std::move(items));
}

void SubChestRoomController::WatchRewardedForKeys() {
  if (_weightMode) UpdateKeySet(false);
  ChestRoomController::WatchRewardedForKeys();
}

void SubChestRoomController::UpdateKeySet(bool reset) {
  _keySet = reset ? 0 : _keySet + 1;
  ChestsInKeySet = nbKeys > 0 ? _totalChests / nbKeys : _totalChests;
  _keySetHasBestReward = engine::Random::Range(0, 100) < GetCurrentKeySetWeight();
}

int SubChestRoomController::GetCurrentKeySetWeight() const {
  const int weights = static_cast<int>(weightsByKeySet.size());
  if (_keySet < weights) return weightsByKeySet[_keySet];
  engine::Log::Error("No random weight for this set of keys");
  // Past the last weight the chance is an even share: 33 with three weights.
  return 100 / std::max(weights, 1);
}

}  // namespace game

/*
 * Joins chest rows to the offline chest service. On the first frame the container makes a row for
 * each chest that the slots hold at that moment; later, the row's buttons hand that same chest to
 * the service.
 */
#include "sdk/progression/chests/chest_scene_components.h"

#include "foundation/core/hullan_log.h"

namespace Velkor::Services::MetaGame::Chest::Scenix {

using foundation::HullanLog;
using foundation::LogSource;

void ChestComponent::ActivateChest() { ChestControllerOffline::ActivateOne(_userChest); }

void ChestComponent::AccelerateChest() {
  ChestControllerOffline::AccelerateOne(_userChest)
      .Then([](const std::shared_ptr<UserChest>&) {})
      .Catch([](const engine::Error& error) { HullanLog::Log(LogSource::Shop, error.message()); });
}

void ChestsContainerComponent::OnFirstFrame() {
  if (!ChestPrefab) throw std::runtime_error("Chest Prefab was not defined");
  // A copy: the rows' operations may change the list while it is walked.
  const RecordList<UserChest> chests = ChestControllerOffline::GetMine()->UserChests;
  for (const auto& chest : chests) InitChest(chest);
}

// The loop in `OnFirstFrame` comes through here, so an override decides which component a row has.
void ChestsContainerComponent::InitChest(const std::shared_ptr<UserChest>& chest) {
  MakeRow<ChestComponent>(chest);
}

}  // namespace Velkor::Services::MetaGame::Chest::Scenix

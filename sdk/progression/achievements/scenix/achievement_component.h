#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "sdk/progression/achievements/model/achievement.h"

namespace Velkor::Services::MetaGame::Achievements::Scenix {

/// A row bound to one achievement: the very record that the catalogue holds, so that it sees the changes
/// that the service makes to it.
class AchievementComponent : public engine::Behaviour {
 public:
  using AchievementRecord = std::shared_ptr<Model::Achievement>;

  virtual void Init(AchievementRecord achievement) { _achievement = std::move(achievement); }
  const AchievementRecord& Achievement() const { return _achievement; }

 private:
  AchievementRecord _achievement;
};

}  // namespace Velkor::Services::MetaGame::Achievements::Scenix

#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"
#include "sdk/progression/daily_rewards/daily_reward_controller.h"

namespace Velkor::Services::MetaGame::DailyRewards::Scenix {

/// A list with one row per reward of the series, in series order, built from a template that carries a
/// `DailyRewardComponent`. The list is drawn once: claims change their own rows, and only a refresh draws it
/// again.
class DailyRewardsContainerComponent : public engine::Behaviour {
 public:
  using Reward = std::shared_ptr<Model::DailyRewardProduct>;
  using Rewards = DailyRewardController::Rewards;

  // Set by the scene.
  engine::Ref<engine::SceneObject> DailyRewardsContainer;
  engine::Template DailyRewardPrefab;

  /// Throws without a template. The rows go at once, and the new ones come after a check-in; a load that
  /// fails leaves the list empty.
  void Init();
  /// Loads the list afresh, and only then puts new rows in place of the old.
  virtual void RefreshDailyRewardProductsList();
  Promise<Rewards> GetDailyRewards();
  /// Throws when the template has no `DailyRewardComponent`; the rows made before stay.
  virtual void InitProduct(Reward reward, int index);

 private:
  void ClearRows();
  void MakeRows(const Rewards& rewards);
};

}  // namespace Velkor::Services::MetaGame::DailyRewards::Scenix

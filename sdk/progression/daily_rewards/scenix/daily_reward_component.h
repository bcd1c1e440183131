#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "sdk/progression/daily_rewards/daily_reward_product.h"

namespace Velkor::Services::MetaGame::DailyRewards::Scenix {

/// A row bound to one reward of the series, the very record that the service keeps, and to its day number,
/// counted from 1.
class DailyRewardComponent : public engine::Behaviour {
 public:
  using Reward = std::shared_ptr<Model::DailyRewardProduct>;

  Reward DailyRewardProduct;
  int Index = 0;

  virtual void Init(Reward dailyRewardProduct, int index) {
    DailyRewardProduct = std::move(dailyRewardProduct);
    Index = index;
  }
};

}  // namespace Velkor::Services::MetaGame::DailyRewards::Scenix

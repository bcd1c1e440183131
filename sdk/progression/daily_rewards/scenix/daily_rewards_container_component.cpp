/*
 * Fills a scene container with rows for the daily rewards. Init and RefreshDailyRewardProductsList
 * both ask DailyRewardController for the series and hand it to MakeRows, which has InitProduct
 * build the rows from the template. The answer may come after the component is gone, so the
 * handlers hold a Ref and check it first.
 */
#include "sdk/progression/daily_rewards/scenix/daily_rewards_container_component.h"

#include "engine/core/log.h"
#include "foundation/util/scene/game_object_extensions.h"
#include "sdk/progression/daily_rewards/scenix/daily_reward_component.h"

namespace Velkor::Services::MetaGame::DailyRewards::Scenix {

void DailyRewardsContainerComponent::Init() {
  // Checked before ClearRows, so a missing template leaves the present rows alone.
  if (!DailyRewardPrefab) throw std::runtime_error("Daily Rewards Prefab was not defined");
  ClearRows();
  GetDailyRewards()
      .Then(
          [self = engine::Ref(*this)](const Rewards& rewards) {
            if (self) self->MakeRows(rewards);
          },
          [](const engine::Error& error) {
            engine::Log::Warning("No daily rewards to show: {}", error.message());
          })
      .Done();
}

void DailyRewardsContainerComponent::RefreshDailyRewardProductsList() {
  DailyRewardController::Get(true, true)
      .Then(
          [self = engine::Ref(*this)](const Rewards& rewards) {
            if (!self) return;
            // Clearing here, and not before the request, keeps the old rows on screen when the
            // load fails.
            self->ClearRows();
            self->MakeRows(rewards);
          },
          [](const engine::Error& error) {
            engine::Log::Warning("No daily rewards to show: {}", error.message());
          })
      .Done();
}

auto DailyRewardsContainerComponent::GetDailyRewards() -> Promise<Rewards> {
  return DailyRewardController::Get(false, true);
}

void DailyRewardsContainerComponent::InitProduct(Reward reward, int index) {
  engine::SceneObject& made = DailyRewardsContainer->Instantiate(DailyRewardPrefab);
  auto* row = made.Get<DailyRewardComponent>();
  if (!row) {
    // The instance is already in the container, so without this it would stay there after the
    // throw.
    made.DestroyNow();
    throw std::runtime_error("The Daily Reward Prefab does not have a DailyRewardComponent script attached");
  }
  row->Init(std::move(reward), index);
}

void DailyRewardsContainerComponent::ClearRows() {
  // Takes the container's children whether or not MakeRows made them, so nothing else can be kept
  // there.
  for (const auto& child : Tools::Extensions::GameObjectExtensions::GetChildren(*DailyRewardsContainer)) {
    child->DestroyNow();
  }
}

void DailyRewardsContainerComponent::MakeRows(const Rewards& rewards) {
  int index = 0;
  // The increment comes first, so three rewards get the day numbers 1, 2 and 3.
  for (const auto& reward : rewards) InitProduct(reward, ++index);
}

}  // namespace Velkor::Services::MetaGame::DailyRewards::Scenix

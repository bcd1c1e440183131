#include "sdk/progression/achievements/scenix/achievements_container_component.h"

#include "engine/core/log.h"
#include "foundation/util/scene/game_object_extensions.h"
#include "sdk/progression/achievements/scenix/achievement_component.h"

namespace Velkor::Services::MetaGame::Achievements::Scenix {

void AchievementsContainerComponent::Init() {
  if (!AchievementPrefab) throw std::runtime_error("Achievements Prefab was not defined");
  BuildAchievementRows(*this, *AchievementsContainer, GetAchievements(),
                       [this](AchievementRecord achievement) { InitProduct(std::move(achievement)); });
}

void BuildAchievementRows(
    engine::Behaviour& owner, engine::SceneObject& container,
    const Promise<AchievementsContainerComponent::Catalogue>& achievements,
    const std::function<void(AchievementsContainerComponent::AchievementRecord)>& makeRow) {
  for (const auto& child : Tools::Extensions::GameObjectExtensions::GetChildren(container))
    child->DestroyNow();
  achievements
      .Then(
          [self = engine::Ref(owner), makeRow](const AchievementsContainerComponent::Catalogue& catalogue) {
            if (!self || !catalogue) return;
            for (const auto& [id, achievement] : catalogue->Achievements) makeRow(achievement);
          },
          [](const engine::Error& error) {
            engine::Log::Warning("No achievements to show: {}", error.message());
          })
      .Done();
}

void AchievementsContainerComponent::InitProduct(AchievementRecord achievement) {
  MakeRow<AchievementComponent>().Init(std::move(achievement));
}

}  // namespace Velkor::Services::MetaGame::Achievements::Scenix

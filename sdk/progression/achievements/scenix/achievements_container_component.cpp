/*
 * Fills a container with one row per achievement. Init removes the old rows, asks the subclass's
 * GetAchievements for the catalogue and hands each record to InitProduct, which a subclass may
 * override to bind its own kind of row.
 */
#include "sdk/progression/achievements/scenix/achievements_container_component.h"

#include "engine/core/log.h"
#include "foundation/util/scene/game_object_extensions.h"
#include "sdk/progression/achievements/scenix/achievement_component.h"

namespace Velkor::Services::MetaGame::Achievements::Scenix {

void AchievementsContainerComponent::Init() {
  // Checked before anything is destroyed, so a missing template leaves the old rows standing.
  if (!AchievementPrefab) throw std::runtime_error("Achievements Prefab was not defined");
  for (const auto& child : Tools::Extensions::GameObjectExtensions::GetChildren(*AchievementsContainer)) {
    child->DestroyNow();
  }
  // A list that goes before the catalogue comes is left alone.
  GetAchievements()
      .Then(
          [self = engine::Ref(*this)](const Catalogue& catalogue) {
            if (!self || !catalogue) return;
            for (const auto& [id, achievement] : catalogue->Achievements) self->InitProduct(achievement);
          },
          [](const engine::Error& error) {
            // A failed load is only logged; the old rows are already gone and this call adds none.
            engine::Log::Warning("No achievements to show: {}", error.message());
          })
      .Done();
}

void AchievementsContainerComponent::InitProduct(AchievementRecord achievement) {
  MakeRow<AchievementComponent>().Init(std::move(achievement));
}

}  // namespace Velkor::Services::MetaGame::Achievements::Scenix

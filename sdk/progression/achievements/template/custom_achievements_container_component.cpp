/*
 * Supplies the player's achievement list with its catalogue and turns each achievement into a row,
 * which is handed the one shared pop-up along with its record so that it can open it.
 */
#include "sdk/progression/achievements/template/custom_achievements_container_component.h"

#include "sdk/progression/achievements/achievements_controller.h"
#include "sdk/progression/achievements/template/custom_achievement_component.h"
#include "sdk/progression/achievements/template/custom_achievement_popup_component.h"

namespace Velkor::Template::Achievements {

auto CustomAchievementsContainerComponent::GetAchievements() -> Promise<Catalogue> {
  return AchievementsController::GetAll(false);
}

void CustomAchievementsContainerComponent::InitProduct(AchievementRecord achievement) {
  MakeRow<CustomAchievementComponent>().Init(std::move(achievement), Popup);
}

}  // namespace Velkor::Template::Achievements

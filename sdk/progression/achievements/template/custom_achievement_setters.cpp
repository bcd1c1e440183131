/*
 * Lets a developer type a value for an achievement and send it to the achievements controller. The
 * container empties its parent object, asks for the catalogue and makes one row from the template
 * per achievement. Each row keeps the record it gets from Init and reads it again on a click, so a
 * click before Init does nothing.
 */
#include "sdk/progression/achievements/template/custom_achievement_setters.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "foundation/util/scene/game_object_extensions.h"
#include "sdk/progression/achievements/achievements_controller.h"

namespace Velkor::Template::Achievements {

void CustomAchievementSetterComponent::OnFirstFrame() {
  if (SetButton) SetButton->OnClick.Add(*this, &CustomAchievementSetterComponent::Set);
}

void CustomAchievementSetterComponent::Init(AchievementRecord achievement) {
  _achievement = std::move(achievement);
  if (Name && _achievement) Name->SetText(_achievement->Name);
}

void CustomAchievementSetterComponent::Set() {
  if (!_achievement || !ValueField) return;
  // Spaces around the number are accepted, so " 12 " sets 12, while "12a" is refused as a whole
  // and sends nothing.
  const auto value = engine::ParseExactly<int>(engine::Trimmed(ValueField->text()));
  if (!value) {
    engine::Log::Info("Not a value : {}", ValueField->text());
    return;
  }
  AchievementsController::SetUserValue(_achievement->Id, *value)
      .Then([](bool rewarded) { engine::Log::Info("Got reward : {}", rewarded ? "True" : "False"); })
      .Done();
}

void CustomAchievementsSetterContainerComponent::Init() {
  if (!AchievementSetterPrefab) throw std::runtime_error("Achievement Setter Prefab was not defined");
  for (const auto& child :
       Tools::Extensions::GameObjectExtensions::GetChildren(*AchievementSettersContainer)) {
    // The old children go before the catalogue is asked for, so a request that fails leaves the
    // container empty.
    child->DestroyNow();
  }
  GetAchievements()
      .Then(
          [self = engine::Ref(*this)](const Catalogue& catalogue) {
            // The answer may come after this component is destroyed, which leaves the reference
            // empty.
            if (!self || !catalogue) return;
            for (const auto& [id, achievement] : catalogue->Achievements) self->InitProduct(achievement);
          },
          [](const engine::Error& error) {
            engine::Log::Warning("No achievements to show: {}", error.message());
          })
      .Done();
}

auto CustomAchievementsSetterContainerComponent::GetAchievements() -> Promise<Catalogue> {
  return AchievementsController::GetAll(false);
}

void CustomAchievementsSetterContainerComponent::InitProduct(AchievementRecord achievement) {
  engine::SceneObject& made = AchievementSettersContainer->Instantiate(AchievementSetterPrefab);
  auto* setter = made.Get<CustomAchievementSetterComponent>();
  if (!setter) {
    // The object is already in the scene at this point; without this, a row that nothing fills
    // would stay behind after the throw.
    made.DestroyNow();
    throw std::runtime_error(
        "The Achivement Setter Prefab does not have a CustomAchievementSetterComponent script attached");
  }
  setter->Init(std::move(achievement));
}

}  // namespace Velkor::Template::Achievements

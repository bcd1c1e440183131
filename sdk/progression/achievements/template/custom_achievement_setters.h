#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"
#include "sdk/progression/achievements/model/achievements_catalogue.h"

namespace engine::ui {
class Button;
class InputField;
class Label;
}  // namespace engine::ui

namespace Velkor::Template::Achievements {

/// For developers: a row that sets one achievement's value by hand, and logs whether a threshold with a
/// grantable prize was crossed.
class CustomAchievementSetterComponent final : public engine::Behaviour {
 public:
  using AchievementRecord = std::shared_ptr<Services::MetaGame::Achievements::Model::Achievement>;

  // Set by the scene.
  engine::Ref<engine::ui::Label> Name;
  engine::Ref<engine::ui::InputField> ValueField;
  engine::Ref<engine::ui::Button> SetButton;

  void Init(AchievementRecord achievement);
  const AchievementRecord& Achievement() const { return _achievement; }

  /// A text that is not a whole number, or one too large for a value, changes nothing.
  void Set();

 private:
  void OnFirstFrame() override;

  AchievementRecord _achievement;
};

/// For developers: one setter row per achievement, built when it starts.
class CustomAchievementsSetterContainerComponent final : public engine::Behaviour {
 public:
  using AchievementRecord = CustomAchievementSetterComponent::AchievementRecord;
  using Catalogue = Services::MetaGame::Achievements::Model::AchievementsCatalogue::Catalogue;

  // Set by the scene.
  engine::Ref<engine::SceneObject> AchievementSettersContainer;
  /// Carries a `CustomAchievementSetterComponent`.
  engine::Template AchievementSetterPrefab;

  /// Throws without a template; otherwise as the achievement list builds its rows.
  void Init();
  Promise<Catalogue> GetAchievements();
  void InitProduct(AchievementRecord achievement);

 private:
  void OnFirstFrame() override { Init(); }
};

}  // namespace Velkor::Template::Achievements

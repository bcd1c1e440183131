#pragma once

#include "sdk/progression/achievements/scenix/achievement_component.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace Velkor::Template::Achievements {

class CustomAchievementPopupComponent;

/// A row of the achievement list: the name, the progress of the next threshold and its prize. A click opens
/// the claim pop-up on the threshold that is next at that moment. It is drawn once, when bound.
class CustomAchievementComponent final
    : public Services::MetaGame::Achievements::Scenix::AchievementComponent {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Label> Name;
  /// Carries a `ProgressBarComponent`.
  engine::Ref<engine::SceneObject> ProgressBar;
  engine::Ref<engine::ui::Image> RewardIcon;

  using AchievementComponent::Init;
  void Init(AchievementRecord achievement, engine::Ref<CustomAchievementPopupComponent> popup);

  void OnClick();

 private:
  void OnFirstFrame() override;

  engine::Ref<CustomAchievementPopupComponent> _popup;
};

}  // namespace Velkor::Template::Achievements

#pragma once

#include "sdk/progression/achievements/scenix/achievements_container_component.h"

namespace Velkor::Template::Achievements {

class CustomAchievementPopupComponent;

/// The player's achievement list, built when it starts, whose rows open one claim pop-up.
class CustomAchievementsContainerComponent final
    : public Services::MetaGame::Achievements::Scenix::AchievementsContainerComponent {
 public:
  // Set by the scene.
  engine::Ref<CustomAchievementPopupComponent> Popup;

  Promise<Catalogue> GetAchievements() override;
  /// The template is to carry a `CustomAchievementComponent`.
  void InitProduct(AchievementRecord achievement) override;

 private:
  void OnFirstFrame() override { Init(); }
};

}  // namespace Velkor::Template::Achievements

#pragma once

#include <array>
#include <string>

#include "engine/scene/behaviour.h"
#include "game/daily/daily_race.h"
#include "game/meta/preview/preview_ref.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

/// Shows today's town, the time left and the three rewards. There is one on every screen that speaks of the
/// daily race, and `DailyRaceController` keeps them all up to date.
class BanniereBehaviour final : public engine::Behaviour {
 public:
  // Set by the scene.
  /// The countdown runs while this is active.
  engine::Ref<engine::SceneObject> Parent;
  engine::Ref<engine::ui::Label> RemainingText;
  engine::Ref<engine::ui::Image> Logo;
  std::array<PreviewRef, DailyRace::kRewardSlots> PreviewRefs;

  /// Leads to the daily race: enters daily mode, or closes the shop that hides it.
  void ClickOnBanniere();

  void TakeLogo();
  void ShowRemainingTime(const std::string& text);

 private:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace game

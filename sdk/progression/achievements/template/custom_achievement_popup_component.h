#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "sdk/core/names.h"
#include "sdk/progression/achievements/model/achievement_threshold.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace Velkor::Template::Achievements {

/// The claim pop-up of one threshold. `Show` answers a promise that resolves once the prize is claimed and
/// rejects with "User Cancelled" when the pop-up is closed. A second `Show` takes the place of the first,
/// whose promise then never settles; a claim that fails leaves the pop-up open and its promise pending.
class CustomAchievementPopupComponent final : public engine::Behaviour {
 public:
  using Threshold = std::shared_ptr<Services::MetaGame::Achievements::Model::AchievementThreshold>;

  // Set by the scene.
  engine::Ref<engine::ui::Label> Title;
  engine::Ref<engine::ui::Label> Description;
  engine::Ref<engine::ui::Image> RewardIcon;
  engine::Ref<engine::ui::Button> CloseButton;
  engine::Ref<engine::ui::Button> ClaimButton;

  Promise<> Show(Threshold threshold);
  const Threshold& AchievementThreshold() const { return _threshold; }

  void Close();
  /// Only a threshold that is reached and holds its ticket is claimed; for any other the click does nothing.
  void Claim();

 private:
  void OnFirstFrame() override;

  Threshold _threshold;
  std::optional<Promise<>> _claim;
};

}  // namespace Velkor::Template::Achievements

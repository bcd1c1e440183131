#pragma once

#include <string>

#include "engine/core/color.h"
#include "sdk/progression/daily_rewards/scenix/daily_reward_component.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace Velkor::Template::DailyRewards {

/// A row of the daily-reward screen: "Day N", the reward's name and icon, and a claim button that the
/// reward's state colours, or hides. A claim turns its own button grey; the list is not loaded again.
class CustomDailyRewardComponent final
    : public Services::MetaGame::DailyRewards::Scenix::DailyRewardComponent {
 public:
  /// Shown in place of the icon of a reward that is not reachable yet.
  static constexpr const char* UNAVAILABLE_PICTURE_URL =
      "https://media.velkor.invalid/frelto/icons/badge/question/4b52b0.png";

  // Set by the scene.
  engine::Ref<engine::ui::Label> Day;
  engine::Ref<engine::ui::Label> Name;
  engine::Ref<engine::ui::Image> RewardIcon;
  engine::Ref<engine::ui::Button> ClaimButton;
  /// Its image is the row's background.
  engine::Ref<engine::SceneObject> DailyRewardRow;

  void Init(Reward dailyRewardProduct, int index) override;

  void Claim();

 private:
  void ShowName();
  void ShowIcon();
  void ShowState();
  void SetClaimColor(engine::Color color) const;
  void HideClaimButton() const;

  bool _claiming = false;
};

}  // namespace Velkor::Template::DailyRewards

#pragma once

#include "engine/scene/behaviour.h"
#include "game/daily/daily_race.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
}

namespace game {

/// Invites the player to today's race, on the way back to the menu.
class SubPopupDailyRace final : public engine::Behaviour {
 public:
  engine::Event<> OnPopupShow;
  engine::Event<> OnPopupHide;

  // Set by the scene.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ui::Button> BtnGoOn;

  void Show();
  /// Goes on to the menu. Does nothing when it is closing already.
  void Hide(bool openDaily);
  void LaterSay();

 private:
  void OnEnabled() override;

  /// The skin that is on show; null while closed or closing.
  DailyRace::ItemPtr _presented;
  engine::TaskHandle _presentation;
};

}  // namespace game

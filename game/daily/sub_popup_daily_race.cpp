/*
 * Presents the last shop item of the current daily race, which must have one, and hands control
 * back to the game controller on closing. The presented item doubles as the open flag.
 */
#include "game/daily/sub_popup_daily_race.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "game/daily/daily_race_controller.h"
#include "game/flow/game_controller.h"
#include "game/meta/preview/skin_presentation.h"
#include "sdk/monetization/varnex/ad_manager.h"

namespace game {

void SubPopupDailyRace::OnEnabled() { BtnGoOn->SetInteractable(true); }

void SubPopupDailyRace::Show() {
  object().SetActive(true);
  animator->SetTrigger("open");
  _presented = DailyRaceController::Instance()->GetCurrentDailyRace().ShopItems.back();
  _presentation = StartTask(SkinPresentation::Begin(_presented));
  OnPopupShow.Invoke();
}

void SubPopupDailyRace::Hide(bool openDaily) {
  if (!_presented) return;
  _presentation.Stop();
  // The task is stopped first, so that it cannot go on presenting an ended skin. Clearing the item
  // before the event and the return to the menu makes a repeated call harmless.
  SkinPresentation::End(std::exchange(_presented, nullptr));
  animator->SetTrigger("close");
  OnPopupHide.Invoke();
  GameController::Instance()->ReturnToMenu(openDaily);
}

void SubPopupDailyRace::LaterSay() { Varnex::ADManager::Instance().OpenAd("activity_win"); }

}  // namespace game

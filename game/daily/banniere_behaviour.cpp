/*
 * Ties one daily-race banner to `DailyRaceController`: it adds itself to the controller's list on
 * waking, and asks for its items to be drawn when enabled and stopped when disabled.
 */
#include "game/daily/banniere_behaviour.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/daily/clock.h"
#include "game/daily/daily_race_controller.h"
#include "game/flow/game_controller.h"
#include "game/meta/shop/sub_shop_controller.h"

namespace game {

void BanniereBehaviour::OnWake() {
  if (auto* daily = DailyRaceController::Instance()) daily->GetBanniereBehaviours().emplace_back(this);
  if (const auto* caption = object().FindChild("BG/GoButton/Inside/Right/TextRandomUnlock")) {
    if (auto* goText = caption->Get<engine::ui::Label>()) goText->SetText("<b>继续游戏</b>");
  }
}

void BanniereBehaviour::OnEnabled() {
  auto* daily = DailyRaceController::Instance();
  if (!daily) return engine::Log::Info("!@DailyRaceController is null");
  TakeLogo();
  // Until the clock is fixed its timestamp starts from -1, so the text is left alone rather than
  // showing a wrong countdown.
  if (Clock::isInit()) ShowRemainingTime(Clock::FormatRemainingDayTime());
  daily->DisplayItemRender(*this);
}

void BanniereBehaviour::OnDisabled() {
  if (auto* daily = DailyRaceController::Instance()) daily->StopItemRender(*this);
}

// Needs the controller to exist, which `OnEnabled` checks before calling.
void BanniereBehaviour::TakeLogo() { Logo->SetSprite(DailyRaceController::Instance()->GetCurrentLogo()); }

void BanniereBehaviour::ShowRemainingTime(const std::string& text) {
  if (Parent->activeInHierarchy()) RemainingText->SetText(text);
}

void BanniereBehaviour::ClickOnBanniere() {
  // In daily mode with the shop closed, a click does nothing.
  if (!GameController::Instance()->IsDailyModeActive()) {
    DailyRaceController::Instance()->ClickOnDailyRaces();
  } else if (SubShopController::Instance().IsOpen()) {
    SubShopController::Instance().CloseShop();
  }
}

}  // namespace game

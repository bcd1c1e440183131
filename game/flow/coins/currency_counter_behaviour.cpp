/*
 * Joins the wallet's list while enabled and writes each balance it is sent into a label. The
 * layout is rebuilt after the frame, once for however many updates came.
 */
#include "game/flow/coins/currency_counter_behaviour.h"

#include "engine/ui/layout.h"
#include "game/flow/coins_controller.h"

namespace game {

void CurrencyCounterBehaviour::UpdateUI(int money) {
  counterText->SetText(std::to_string(money));
  _rebuildLayout = true;
}

void CurrencyCounterBehaviour::OnEnabled() { StartTask(JoinWallet()); }

engine::Task CurrencyCounterBehaviour::JoinWallet() {
  while (!CoinsController::Instance()) co_await engine::NextFrame();
  CoinsController::Instance()->AddCounter(this);
}

void CurrencyCounterBehaviour::OnDisabled() {
  // A join that is still waiting must end here, or it would add a disabled counter later.
  StopAllTasks();
  if (auto* wallet = CoinsController::Instance()) wallet->RemoveCounter(this);
}

void CurrencyCounterBehaviour::OnAfterFrame() {
  if (std::exchange(_rebuildLayout, false)) engine::ui::Layout::RebuildNow(counterText->object());
}

}  // namespace game

/*
 * Rewrites a label with the time left in the day after each real second, and raises an event when
 * the day changes.
 */
#include "game/daily/remaining_time_text.h"

#include "engine/ui/label.h"
#include "game/daily/clock.h"

namespace game {

engine::Task RemainingTimeText::CountDown() {
  const engine::Ref text = object().Require<engine::ui::Label>();
  while (!Clock::isInit()) {
    text->SetText(kUnknown);
    co_await engine::Seconds(1);
  }
  for (;;) {
    // Read before the wait, so that a midnight during it shows as a difference. One that passes
    // while the object is disabled raises no event.
    const Clock::Day day = Clock::GetLiveDay();
    text->SetText(Clock::FormatRemainingDayTime());
    co_await engine::RealSeconds(1);
    if (Clock::GetLiveDay() != day) onDayChange.Invoke();
  }
}

}  // namespace game

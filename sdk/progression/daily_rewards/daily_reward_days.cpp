/*
 * Reduces times to calendar dates, so that the series counts days on the device's own clock.
 */
#include "sdk/progression/daily_rewards/daily_reward_days.h"

#include "engine/core/time.h"

namespace Velkor::Services::MetaGame::DailyRewards {

namespace chrono = std::chrono;

sdk::DateTime DateOf(sdk::DateTime time) { return chrono::floor<chrono::days>(time); }

sdk::DateTime Today() {
  // At 23:30 UTC on the 4th with an offset of one hour, this is already the 5th.
  const chrono::milliseconds local(engine::Time::utcMilliseconds() + engine::Time::localOffsetMilliseconds());
  return DateOf(sdk::DateTime(local));
}

int DaysBetween(sdk::DateTime to, sdk::DateTime from) {
  return static_cast<int>(chrono::floor<chrono::days>(DateOf(to) - DateOf(from)).count());
}

}  // namespace Velkor::Services::MetaGame::DailyRewards

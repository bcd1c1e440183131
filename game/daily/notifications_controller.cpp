/*
 * Queues local notifications about the daily race when the application closes. Once the handler
 * and the clock are both ready, two callbacks are registered; each works out its dates from the
 * live day and passes them to one helper, which drops those already past. Today's reminder depends
 * on whether a race can still be run, while later days are queued regardless. Separate methods
 * report settings changes and launches to analytics.
 */
#include "game/daily/notifications_controller.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/daily/daily_race_controller.h"
#include "sdk/monetization/analytics/analytics_center.h"

namespace game {
namespace {

using std::chrono::days;
using std::chrono::hours;
using Velkor::AnalyticsCenter;

// A missing controller counts as no race left: today's reminder is left out, but those of the
// later days are still queued.
bool CanStillRaceToday() {
  const DailyRaceController* daily = DailyRaceController::Instance();
  return daily && daily->CanRace();
}

// With a count of 6, "Only %%h left" becomes "Only 6h left".
std::string WithHours(std::string text, int count) {
  return engine::Replaced(std::move(text), "%%", std::to_string(count));
}

}  // namespace

engine::Task NotificationsController::RegisterWhenReady() {
  _handler = object().Require<Velkor::LocalNotificationHandler>();
  while (!_handler->isInit() || !Clock::isInit()) co_await engine::NextFrame();
  _handler->ExecuteOnApplicationClose(engine::Callback(this, &NotificationsController::AddNewRaceNotif));
  _handler->ExecuteOnApplicationClose(engine::Callback(this, &NotificationsController::AddNRaceEndsNotif));
}

void NotificationsController::AddNewRaceNotif() {
  if (!DailyRaceController::Instance()) engine::Log::Info("[null] DailyRaceController");
  const Clock::Date thisMorning = Clock::GetLiveDay() + hours(newRaceNotifTime);
  if (CanStillRaceToday()) QueueIfAhead(thisMorning, newRaceText, newRaceId);
  for (const days later : {days(1), days(2)}) QueueIfAhead(thisMorning + later, newRaceText, newRaceId);
}

void NotificationsController::AddNRaceEndsNotif() {
  const std::string message = WithHours(raceEndsSoonText, timeRaceEndsSoonDelay);
  // With a delay of 6 this is 18:00 today. A player who leaves at 20:00 with a race left is
  // reminded tomorrow and the day after; one who has none left is reminded tomorrow.
  Clock::Date evening = Clock::GetLiveDay() + days(1) - hours(timeRaceEndsSoonDelay);
  if (CanStillRaceToday()) {
    if (evening < Clock::GetLiveDate()) evening += days(1);
    QueueIfAhead(evening, message, raceEndsSoonId);
  }
  QueueIfAhead(evening + days(1), message, raceEndsSoonId);
}

void NotificationsController::QueueIfAhead(Clock::Date date, const std::string& message, const char* id) {
  if (date > Clock::GetLiveDate()) _handler->AddNotification(date, message, id);
}

void NotificationsController::OnNotificationsSettingsChanged(bool enabled) {
  AnalyticsCenter::SendGamePlayEvent("notifications enabled", enabled ? 1 : 0);
}

void NotificationsController::OnAppLaunchedFromNotif(const std::string& notifName) {
  if (!notifName.empty()) AnalyticsCenter::SendGamePlayEvent("open from notif", 1, {{"name", notifName}});
}

}  // namespace game

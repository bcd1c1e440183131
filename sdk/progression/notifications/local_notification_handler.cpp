/*
 * Keeps a queue of notifications and hands it to NotificationService when the player leaves the
 * application. Losing the focus or quitting starts a pass: it cancels what was scheduled, runs the
 * close actions, which may queue more, sorts the queue, schedules what is not overdue and drops
 * what the actions added. Regaining the focus cancels the schedule again but keeps the queue, so
 * delays count anew from the next pass. Apart from this, it reports the player's answer to the
 * permission question once, with DataCache holding the mark.
 */
#include "sdk/progression/notifications/local_notification_handler.h"

#include <algorithm>
#include <limits>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/host/host.h"
#include "foundation/cache/data_cache.h"
#include "foundation/core/hullan_log.h"
#include "sdk/monetization/analytics/analytics_center.h"
#include "sdk/progression/notifications/notification_service.h"

namespace Velkor::Services::MetaGame::LocalNotifications {
namespace {

namespace chrono = std::chrono;
using enum LOCALNOTIFICATION_UNIT;

constexpr const char* kAnswerReportedKey = "NotificationSettingsStatusChangedKey";
constexpr int kErrorAnswer = -1;

/// The device counts a delay's seconds in 32 bits: about 68 years.
constexpr chrono::seconds kLongestDelay{std::numeric_limits<std::int32_t>::max()};
/// Beyond the longest delay, and well within the calendar.
constexpr chrono::months kLongestCalendarStep = chrono::years(100);

LocalDate LocalNow() {
  // The offset is added to UTC so that the result reads as wall-clock time, like the fixed dates
  // it is compared with. At an offset of two hours, 10:00 UTC becomes 12:00.
  return LocalDate(
      chrono::milliseconds(engine::Time::utcMilliseconds() + engine::Time::localOffsetMilliseconds()));
}

/// The same time of day, and the same day of the month if that month has it.
LocalDate CalendarStep(LocalDate from, chrono::months step) {
  const auto day = chrono::floor<chrono::days>(from);
  // The clamp keeps a huge duration from running past the calendar's range.
  auto date = chrono::year_month_day(day) + std::clamp(step, -kLongestCalendarStep, kLongestCalendarStep);
  // One month from 31 January gives 31 February, which is no date, so the last day of February is
  // taken.
  if (!date.ok()) date = date.year() / date.month() / chrono::last;
  return chrono::local_days(date) + (from - day);
}

chrono::seconds LengthOf(LOCALNOTIFICATION_UNIT unit) {
  switch (unit) {
    case Minutes:
      return chrono::minutes(1);
    case Hours:
      return chrono::hours(1);
    case Days:
      return chrono::days(1);
    case Months:
      return chrono::days(30);
    // Seconds end up here. So would Years, with a wrong length, but DueDate and DelayOf both deal
    // with Years before calling this.
    default:
      return chrono::seconds(1);
  }
}

LocalDate DueDate(const Notif& notif, LocalDate now) {
  if (notif.fixedDate) return notif.date;
  // The order goes by the calendar while DelayOf counts 30 days to a month: queued on 1 January, a
  // one-month entry sorts as 1 February but is delayed to 31 January.
  if (notif.timeUnit == Months) return CalendarStep(now, chrono::months(notif.duration));
  if (notif.timeUnit == Years) return CalendarStep(now, chrono::years(notif.duration));
  return now + LengthOf(notif.timeUnit) * notif.duration;
}

chrono::milliseconds DelayOf(const Notif& notif, LocalDate now) {
  if (notif.fixedDate) return notif.date - now;
  const chrono::milliseconds delay =
      notif.timeUnit == Years ? DueDate(notif, now) - now : LengthOf(notif.timeUnit) * notif.duration;
  return std::min<chrono::milliseconds>(delay, kLongestDelay);
}

/// Whether the player accepted; none for an error.
std::optional<bool> ReadAnswer(std::string_view data) {
  const auto number = engine::ParseExactly<std::int32_t>(engine::Trimmed(data));
  // Text that does not parse counts as an error, like -1. Any other number but 0 is a yes.
  if (!number || *number == kErrorAnswer) return std::nullopt;
  return *number != 0;
}

}  // namespace

void LocalNotificationHandler::AddNotification(Notif n) {
  // Overwrites whatever the caller set in the entry: only the handler knows whether a close action
  // is running.
  n.isRuntimeNotif = _isAdingRuntime;
  notifs.push_back(std::move(n));
}

void LocalNotificationHandler::AddNotification(int duration, LOCALNOTIFICATION_UNIT timeunit,
                                               std::string message, std::string callbackData) {
  AddNotification(Notif(duration, timeunit, std::move(message), std::move(callbackData)));
}

void LocalNotificationHandler::AddNotification(LocalDate date, std::string message,
                                               std::string callbackData) {
  AddNotification(Notif(date, std::move(message), std::move(callbackData)));
}

void LocalNotificationHandler::SendLocalNotifications() {
  // Comes before the check of the switch, so turning notifications off also withdraws those
  // already scheduled. It also keeps a quit that follows a loss of focus from scheduling
  // everything twice.
  cancelAllLocalNotifications();
  if (!AreNotificationsEnabled) return;
  try {
    RunCloseActions();
    ScheduleQueue();
  } catch (...) {
    // Without this a throwing action would leave the runtime mark set, and entries queued later in
    // normal play would vanish after the next pass.
    EndPass();
    throw;
  }
  EndPass();
}

void LocalNotificationHandler::RunCloseActions() {
  _isAdingRuntime = true;
  // Walks a copy, because an action may itself add or clear close actions, which would upset a
  // loop over _actions.
  for (const engine::Action& action : std::vector(_actions)) action();
}

void LocalNotificationHandler::ScheduleQueue() {
  // Read once, so that the sorting and the delays of the whole pass rest on the same moment.
  const LocalDate now = LocalNow();
  // Reorders the queue itself, so an index given to GetDelay may mean another entry after a pass.
  // Entries due at the same time keep their order.
  std::ranges::stable_sort(notifs, {}, [now](const Notif& notif) { return DueDate(notif, now); });
  const std::string& title =
      notifTitle.empty() ? engine::CurrentHost().application().productName : notifTitle;
  // Not the shared generator: looking away from the game must not change how it goes on.
  engine::RandomGenerator ids;
  for (const Notif& notif : notifs) {
    const chrono::milliseconds delay = DelayOf(notif, now);
    // A fixed date five seconds ago gives -5000 and is skipped, while a delay of 0 still goes out.
    // A skipped entry stays in the queue.
    if (delay.count() >= 0)
      NotificationService::Schedule(ids.Next(std::numeric_limits<int>::max()), delay, title, notif);
  }
}

void LocalNotificationHandler::EndPass() {
  _isAdingRuntime = false;
  // Entries from close actions must go, since the actions queue them again in the next pass and
  // they would pile up.
  std::erase_if(notifs, [](const Notif& notif) { return notif.isRuntimeNotif; });
}

void LocalNotificationHandler::cancelAllLocalNotifications() { NotificationService::CancelAll(); }

double LocalNotificationHandler::GetDelay(int i) const {
  if (i < 0 || i >= std::ssize(notifs)) return 0;
  // Milliseconds become fractional seconds, so 1500 gives 1.5. An overdue fixed date gives a
  // negative number.
  return chrono::duration<double>(DelayOf(notifs[i], LocalNow())).count();
}

LocalDate LocalNotificationHandler::GetDate(const Notif& n) { return DueDate(n, LocalNow()); }

void LocalNotificationHandler::_OnNotificationsSettingsChanged(const std::string& data) {
  if (DataCache::GetValue(kAnswerReportedKey, false).ToBool()) return;
  const std::optional<bool> accepted = ReadAnswer(data);
  const char* status = "Error";
  if (accepted) {
    status = *accepted ? "accepted" : "denied";
    foundation::HullanLog::Log(foundation::LogSource::Notifications, "User",
                               *accepted ? "accepted" : "refused", "Notifications");
    OnNotificationsSettingsChanged.Invoke(*accepted);
  }
  AnalyticsCenter::SendGamePlayEvent("notification consent", 1, {{"status", status}});
  // Set after an error as well, so a later "1" or "0" is then ignored.
  DataCache::CacheValue(kAnswerReportedKey, true);
}

void LocalNotificationHandler::OnWake() {
  OnAppLaunchedFromNotification.Invoke(NotificationService::LaunchCallbackData());
}

void LocalNotificationHandler::OnFirstFrame() {
  // Clears what an earlier run of the application left scheduled.
  cancelAllLocalNotifications();
  _isInit = true;
}

void LocalNotificationHandler::OnFocusChanged(bool focused) {
  if (focused) {
    cancelAllLocalNotifications();
  } else {
    SendLocalNotifications();
  }
}

void LocalNotificationHandler::OnNativeMessage(const std::string& method, const std::string& argument) {
  // The method is matched by its name as text, so this string must stay equal to what the native
  // side sends. Other names are ignored.
  if (method == "_OnNotificationsSettingsChanged") _OnNotificationsSettingsChanged(argument);
}

}  // namespace Velkor::Services::MetaGame::LocalNotifications

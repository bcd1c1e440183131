/*
 * Plays the device's side of local notifications and reads back what the handler asks of it. Fakes
 * on the native bridge turn a schedule call into a line of text in `scheduled` and empty that list
 * on a cancel call, so the list stands for what the device still has pending. Tests fill the
 * handler's queue, then start a scheduling pass by losing focus, quitting or calling it directly.
 * The rest check delays, the launch announcement and the answer to the permission request.
 */
#include "engine/host/native_bridge.h"
#include "foundation/cache/data_cache.h"
#include "sdk/progression/notifications/local_notification_handler.h"
#include "sdk/progression/notifications/notification_service.h"
#include "tests/support/analytics_log.h"
#include "tests/support/engine_test.h"

namespace Velkor::Services::MetaGame::LocalNotifications {
namespace {

using namespace std::chrono_literals;
using engine::NativeBridge;
using engine::NativeValue;
using testing::ElementsAre;
using testing::IsEmpty;
using enum LOCALNOTIFICATION_UNIT;

// Midnight of the day on which the tests' clock stands at 12:00 UTC.
const LocalDate kToday = std::chrono::local_days(2024y / 3 / 4);

class Notifications : public EngineTest {
 protected:
  Notifications() {
    NativeBridge::Provide(NotificationService::kClass, NotificationService::kLaunchCallback,
                          [](auto&) { return "new_race"; });
    NativeBridge::Provide(NotificationService::kClass, NotificationService::kCancelAll, [this](auto&) {
      scheduled.clear();
      return NativeValue();
    });
    NativeBridge::Provide(NotificationService::kClass, NotificationService::kSchedule, [this](auto& call) {
      const JSONNode request = JSONNode::Parse(std::get<std::string>(call.at(0)));
      const double hours = request["delayMs"].ToDouble() / 3'600'000;
      scheduled.push_back(
          fmt::format("{} {} {:.0f}h", request["title"].ToText(), request["callbackData"].ToText(), hours));
      return NativeValue();
    });
  }
  // Quitting is one more scheduling pass.
  ~Notifications() override { QuitEngine(); }

  static LocalNotificationHandler& handler() { return LocalNotificationHandler::Instance(); }

  // Lines of title, callback data and delay. The destructor's last pass still writes here, which
  // works because members outlive the destructor's body.
  std::vector<std::string> scheduled;
};

TEST_F(Notifications, LeavingSchedulesTheQueueInOrderAndReturningCancelsIt) {
  host().localOffsetMilliseconds = 2 * 3'600'000;
  handler().AddNotification(1, Days, "Come back");
  // With the two-hour offset it is 14:00 local time: 18:00 tomorrow is 28 hours off and 9:00 is
  // 19, while 13:00 today is past and dropped. The rest go out by delay, not in the order added.
  handler().ExecuteOnApplicationClose([] {
    handler().AddNotification(kToday + 24h + 18h, "Hurry", "evening");
    handler().AddNotification(kToday + 13h, "Too late", "past");
    handler().AddNotification(kToday + 24h + 9h, "New race", "morning");
  });
  const auto expected = ElementsAre("Scripted morning 19h", "Scripted default 24h", "Scripted evening 28h");
  RunFrames();
  SetFocus(false);
  EXPECT_THAT(scheduled, expected);
  // A second pass in a row must not double the lines, nor the entries that the close action adds
  // again.
  handler().SendLocalNotifications();
  EXPECT_THAT(scheduled, expected);
  SetFocus(true);
  EXPECT_THAT(scheduled, IsEmpty());
  QuitEngine();
  EXPECT_THAT(scheduled, expected);
}

TEST_F(Notifications, DelaysCountMonthsAsThirtyDaysAndYearsByTheCalendar) {
  constexpr double kDay = 86400;
  // Delays are in seconds and stop at INT_MAX. Four years cross 29 February 2028, hence 1461 days,
  // and an unknown unit counts as seconds.
  const std::vector<std::tuple<int, LOCALNOTIFICATION_UNIT, double>> rows = {
      {90, Minutes, 5400},
      {2, Months, 60 * kDay},
      {1, Years, 365 * kDay},
      {4, Years, 1461 * kDay},
      {INT_MAX, Years, INT_MAX},
      {INT_MAX, Days, INT_MAX},
      {7, static_cast<LOCALNOTIFICATION_UNIT>(99), 7}};
  for (const auto& [duration, unit, seconds] : rows) {
    handler().notifs = {Notif(duration, unit, "")};
    EXPECT_EQ(handler().GetDelay(0), seconds) << duration;
  }
  EXPECT_EQ(handler().GetDelay(1), 0);
  // The date goes by the calendar where the delay does not: 4 March plus two months is 4 May, 61
  // days rather than 60.
  EXPECT_EQ(LocalNotificationHandler::GetDate(Notif(2, Months, "")), kToday + 12h + std::chrono::days(61));
}

TEST_F(Notifications, AThrowingCloseActionLeavesNothingBehind) {
  handler().ExecuteOnApplicationClose([] {
    handler().AddNotification(1, Hours, "Once", "runtime");
    throw std::runtime_error("broken");
  });
  EXPECT_THROW(handler().SendLocalNotifications(), std::runtime_error);
  EXPECT_THAT(scheduled, IsEmpty());

  // Without this reset the action would throw again. The entry "Once" must be gone by now, and two
  // passes must leave one line.
  handler().ResetAllActionsOnApplicationClose();
  handler().AddNotification(2, Hours, "Always", "lasting");
  for (int pass = 0; pass < 2; ++pass) handler().SendLocalNotifications();
  EXPECT_THAT(scheduled, ElementsAre("Scripted lasting 2h"));

  // A pass with notifications disabled still cancels what was pending.
  handler().AreNotificationsEnabled = false;
  handler().SendLocalNotifications();
  EXPECT_THAT(scheduled, IsEmpty());
}

TEST_F(Notifications, TheLaunchingNotificationIsAnnouncedOnWaking) {
  std::string launchedBy;
  // The listener is added while the object is being built, because the announcement is made before
  // Instantiate returns; initialisation takes further frames.
  engine::Scenes::ActiveRoot().Instantiate(
      {"Notifications", [&](engine::SceneObject& root) {
         root.Add<LocalNotificationHandler>().OnAppLaunchedFromNotification.Add(
             [&](auto& data) { launchedBy = data; });
       }});
  EXPECT_EQ(launchedBy, "new_race");
  EXPECT_FALSE(handler().isInit());
  RunFrames();
  EXPECT_TRUE(handler().isInit());
}

TEST_F(Notifications, OnlyTheFirstAnswerToThePermissionIsReported) {
  AnalyticsLog analytics(*this);
  std::string heard;
  handler().OnNotificationsSettingsChanged.Add([&](bool accepted) { heard += accepted ? "yes" : "no"; });
  for (const auto& [answer, event, status] : {std::tuple{"1", "yes", "accepted"},
                                              {"0", "no", "denied"},
                                              {"-1", "", "Error"},
                                              {"abc", "", "Error"}}) {
    // The second answer must go unheard and unlogged. One that is neither 1 nor 0 is logged as an
    // error and not announced.
    for (const char* data : {answer, "1"}) {
      NativeBridge::SendToScene(handler().object().name(), "_OnNotificationsSettingsChanged", data);
    }
    RunFrames();
    EXPECT_EQ(std::exchange(heard, {}), event);
    EXPECT_THAT(analytics.Take(), ElementsAre(fmt::format("notification consent=1 status:{}", status)));
    // Forgets the stored answer, so that the next row's counts as a first one again.
    DataCache::RemoveAll();
  }
}

}  // namespace
}  // namespace Velkor::Services::MetaGame::LocalNotifications

/*
 * Sets the clock from the date header of a local HTTP server and checks which time wins, the
 * server's or the device's. The two are kept far apart: the device has 10 hours of its local day
 * left, the server's usual answer 1, so the rounded hours show the source. Other tests cover a
 * late or missing answer, the countdown label and a damaged first login.
 */
#include "game/daily/clock.h"

#include <atomic>
#include <thread>

#include "engine/ui/label.h"
#include "foundation/cache/data_cache.h"
#include "game/daily/remaining_time_text.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace game {
namespace {

constexpr int kHour = 3600;

/// The device is at noon UTC, two hours east of it.
class TrustedClock : public EngineTest {
 protected:
  TrustedClock() {
    // Noon UTC is 14:00 here, which leaves 10 hours of the day. A server date of 21:00 GMT is
    // 23:00 and leaves 1.
    host().localOffsetMilliseconds = 2 * kHour * 1000;
    WriteSettings(fmt::format(R"({{"timeServer": "{}"}})", server.url("/")));
  }

  /// The time-out is on game time, which is held still so that a busy machine cannot run into it.
  void StartWith(LoopbackServer::Reply reply) {
    server.Answer("/", std::move(reply));
    StartEngine();
    engine::Time::SetScale(0);
    Clock::Init();
    WaitUntil(Clock::isInit);
  }

  // Rounded, so the few seconds a test takes do not change the answer.
  static int HoursLeft() { return static_cast<int>(std::lround(Clock::GetRemainingDaySeconds() / kHour)); }

  LoopbackServer server;
};

TEST_F(TrustedClock, BelievesTheServerOverTheDeviceAndCountsLocalDays) {
  // The header's name is in lower case here and capitalised further down; both must be found.
  StartWith({.body = "hello", .headers = {{"date", "Fri, 08 Mar 2024 21:00:00 GMT"}}});
  EXPECT_EQ(HoursLeft(), 1);
  EXPECT_EQ(Clock::GetDayIndex(), 0);

  // Moving the device's clock by four days must not move a day that came from the server.
  host().utcSeconds += 100 * kHour;
  RunFrames();
  EXPECT_EQ(Clock::GetDayIndex(), 0);

  // One second past local midnight, 00:00:01 on the 9th, so the index counts local days although
  // 22:00 GMT is still the 8th.
  StartWith({.body = "hello", .headers = {{"Date", "Fri, 08 Mar 2024 22:00:01 GMT"}}});
  EXPECT_EQ(Clock::GetDayIndex(), 1);
}

TEST_F(TrustedClock, FallsBackToTheDeviceWhenTheAnswerIsNoUse) {
  // Three of these carry a date, and two of the dates are readable. An empty body or an error
  // status must still rule them out, or 1 hour would be left instead of 10.
  const std::vector<LoopbackServer::Reply> replies = {
      {.body = "no header"},
      {.body = "", .headers = {{"Date", "Fri, 08 Mar 2024 21:00:00 GMT"}}},
      {.body = "nonsense", .headers = {{"Date", "the day after tomorrow"}}},
      {.body = "refused", .status = 500, .headers = {{"Date", "Fri, 08 Mar 2024 21:00:00 GMT"}}},
  };
  for (const auto& reply : replies) {
    StartWith(reply);
    EXPECT_EQ(HoursLeft(), 10) << reply.body;
  }
}

TEST_F(TrustedClock, DropsAnAnswerThatComesAfterTheTimeOut) {
  // Shared with the handler, which holds the reply back until the test releases it.
  std::atomic<bool> released = false, answered = false;
  server.AnswerWith("/", [&](const LoopbackServer::Request&) {
    while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    answered = true;
    return LoopbackServer::Reply{.body = "late", .headers = {{"Date", "Fri, 08 Mar 2024 21:00:00 GMT"}}};
  });
  Clock::Init();
  RunSeconds(1.6);
  ASSERT_TRUE(Clock::isInit());
  released = true;
  WaitUntil([&] { return answered.load(); });
  // The flag is set before the reply leaves the server, so some real time is allowed for the
  // answer to arrive and be ignored.
  const auto delivered = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  WaitUntil([&] { return std::chrono::steady_clock::now() > delivered; });
  EXPECT_EQ(HoursLeft(), 10);
  EXPECT_EQ(CountLogged("[Clock]"), 1) << "the first day, and nothing of the answer";
}

TEST_F(TrustedClock, GivesUpOnASilentServerAndSignalsMidnight) {
  server.Answer("/", {.delivery = LoopbackServer::Reply::Delivery::Never});
  auto& label = NewObject().Add<engine::ui::Label>();
  int dayChanges = 0;
  label.object().Add<RemainingTimeText>().onDayChange.Add([&] { ++dayChanges; });
  Clock::Init();
  RunSeconds(1.4);
  // Still waiting for the server, so there is no time to show yet.
  EXPECT_EQ(label.text(), "-:-:-");
  RunSeconds(1);
  EXPECT_THAT(label.text(), testing::StartsWith("09:59:5"));

  // Passes midnight, with 10 hours left at the start. The three seconds after it would show a
  // signal that repeats.
  host().Advance(10 * kHour);
  RunSeconds(3);
  EXPECT_EQ(dayChanges, 1);
}

TEST_F(TrustedClock, SurvivesAnAbsurdFirstLaunch) {
  // One value is far beyond any integer type, the other is no number. The launch must get through
  // both and not count days into the future.
  for (const Velkor::JSONNode& stored : {Velkor::JSONNode(1e300), Velkor::JSONNode("yesterday")}) {
    Velkor::DataCache::CacheValue(Clock::FIRST_LOGIN_TIMESTAMP_KEY, stored);
    StartWith({.body = "no header"});
    EXPECT_LE(Clock::GetDayIndex(), 0);
  }
}

}  // namespace
}  // namespace game

/*
 * Exercises what the desktop build supplies in place of a phone's services: ad cards, legal pages,
 * the guess at the player's region, the analytics file, notifications and store links. Tests drive
 * it through the SDK classes the game itself calls, or directly where the files and processes
 * matter. Ad and notification callbacks append to one string in the fixture, so a single
 * comparison checks their content, number and order.
 */
#include "desktop/native/native_side.h"

#include "desktop/desktop_notifier.h"
#include "desktop/native/analytics_file.h"
#include "desktop/native/europe.h"
#include "desktop/native/notification_schedule.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/probe.h"
#include "foundation/json/json.h"
#include "game/flow/game_controller.h"
#include "sdk/monetization/varnex/ad_manager.h"
#include "sdk/monetization/varnex/appstore_handler.h"
#include "sdk/progression/notifications/local_notification_handler.h"
#include "tests/game/game_test.h"

namespace desktop {
namespace {

using engine::Key;
using engine::ui::IsShown;
using engine::ui::TapWidget;
using Varnex::ADManager;
using Velkor::JSONNode;

class NativeSide : public GameTest {
 protected:
  // The callback can run long after this returns, so it captures the placement by value; a
  // captured reference could outlive the caller's string. An outcome reads like "skin#true " with
  // a trailing space.
  void OpenAd(const std::string& placement) {
    ADManager::Instance().OpenAd(
        placement, [=, this](bool rewarded) { results += fmt::format("{}#{} ", placement, rewarded); });
  }

  std::string results;
};

TEST_F(NativeSide, ARewardedCardPaysAfterThreeRealSecondsAndKeepsInputFromTheGame) {
  Launch();
  engine::Time::SetScale(0);
  // Only the last two placements report a result. The gift is asked for while the skin card is
  // already up, so it gets false at once instead of waiting its turn.
  for (const char* placement : {"banner", "level_win", "skin", "gift_mfzs"}) OpenAd(placement);
  RunSeconds(1.5);
  // Half of the three seconds has passed, and the remaining 1.5 are shown rounded up.
  EXPECT_EQ(engine::ui::TextOf("SecondsLeft"), "2");
  // Neither the tap nor Escape may get past the card; the last line of the test looks for the race
  // or the exit dialog they would have caused.
  Tap({20, 700});
  TapKey(Key::Escape);
  RunSeconds(1.3);
  EXPECT_EQ(std::exchange(results, {}), "gift_mfzs#false ");
  RunSeconds(.5);
  EXPECT_EQ(results, "skin#true ");
  EXPECT_FALSE(Shown("RewardedCard") || IsShown("ExitDialog") || Find<game::GameController>().IsInGame());
}

TEST_F(NativeSide, ACardThatIsClosedEarlyPaysNothingAndGivesTheSoundBack) {
  Launch();
  OpenAd("skin");
  // Stops 0.2 seconds short of the reward, the latest moment at which closing must still pay
  // nothing.
  RunSeconds(2.8);
  EXPECT_TRUE(Find<engine::AudioSource>().mute);
  TapWidget(*this, "RewardedCard/Close");
  RunFrames(2);
  EXPECT_FALSE(Find<engine::AudioSource>().mute);
  // The first card's last moments must not pay for the second.
  OpenAd("skin");
  RunSeconds(1);
  ADManager::Instance().CloseAd("skin");
  // With the second before it, this makes four seconds since the second card opened, which is past
  // its own due time as well. A timer left running by either card would add a "true" to the
  // results.
  RunSeconds(3);
  EXPECT_EQ(results, "skin#false skin#false ");
}

TEST_F(NativeSide, EscapeClosesALegalPageAndNothingElseHoweverLongItIsHeld) {
  Launch();
  TapWidget(*this, "SettingsButton");
  for (const auto& [line, page] :
       {std::pair{"settings.policy", "PrivacyPolicy"}, {"settings.agreement", "UserAgreement"}}) {
    TapWidget(*this, line);
    RunSeconds(.5);
    EXPECT_TRUE(IsShown(page));
    // Only the press is sent, so the key stays down for the following second. The page must close
    // on it without the held key going on to open the exit dialog.
    host().Send({.kind = engine::HostEvent::Kind::KeyPressed, .key = Key::Escape});
    RunSeconds(1);
    EXPECT_FALSE(Shown(page) || IsShown("ExitDialog"));
    host().Send({.kind = engine::HostEvent::Kind::KeyReleased, .key = Key::Escape});
  }
  // Lets the release be taken in before the next press, which must open the exit dialog and so
  // shows that Escape works normally again.
  RunFrames();
  TapKey(Key::Escape);
  RunSeconds(.5);
  EXPECT_TRUE(IsShown("ExitDialog"));
}

TEST_F(NativeSide, EuropeIsToldByTheTimeZoneUnlessASettingSays) {
  // A zone that names no place, such as an empty one or UTC, counts as European, so those players
  // are asked for consent too. The Atlantic zones differ by island, which is why the part before
  // the slash cannot decide alone.
  for (const char* zone : {"Europe/Warsaw", "Atlantic/Canary", "", "UTC", "Etc/GMT+2"}) {
    EXPECT_TRUE(IsEuropeanTimeZone(zone)) << zone;
  }
  for (const char* zone : {"America/Chicago", "Atlantic/Bermuda", "US/Pacific"}) {
    EXPECT_FALSE(IsEuropeanTimeZone(zone)) << zone;
  }
  // Each setting contradicts its time zone, so the two answers differ only if the setting wins. It
  // is written before the engine starts.
  for (const auto& [setting, zone] : {std::pair{"yes", "Asia/Tokyo"}, {"no", "Europe/Rome"}}) {
    WriteSettings(fmt::format(R"({{"inEurope": "{}"}})", setting));
    host().deviceInfo.timeZone = zone;
    StartEngine();
    EXPECT_NE(IsInEurope(), IsEuropeanTimeZone(zone));
  }
}

TEST_F(NativeSide, TheAnalyticsFileIsPrivateAndKeepsItsNewestWholeLines) {
  namespace fs = std::filesystem;
  // Together the events exceed 400,000 bytes. The file's limit has to stay below that, or nothing
  // is dropped and the check on the first line fails.
  constexpr int kEvents = 400;
  for (int i = 1; i <= kEvents; ++i) {
    AnalyticsFile::Append(Velkor::JSONObject{{"n", i}, {"text", std::string(1000, 'x')}}.ToString());
    // Size and permissions are checked after each append, because dropping old lines must not
    // loosen either of them even for a moment between events.
    ASSERT_LE(fs::file_size(AnalyticsFile::Path()), AnalyticsFile::kMostBytes);
    ASSERT_EQ(fs::status(AnalyticsFile::Path()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
  }
  const std::string lines = *engine::ReadFile(AnalyticsFile::Path());
  const auto first = JSONNode::Parse(lines.substr(0, lines.find('\n')))["n"].ToInt();
  EXPECT_GT(first, 1);
  // The surviving lines must run without a gap up to the newest. If the first were number 301,
  // there would be 400 - 301 + 1 = 100 of them.
  EXPECT_EQ(std::ranges::count(lines, '\n'), kEvents - first + 1);
}

TEST_F(NativeSide, ANotificationThatFallsDueInTheBackgroundIsShownOnce) {
  using enum Velkor::Services::MetaGame::LocalNotification::LOCALNOTIFICATION_UNIT;
  ProvideNativeSide();
  NotificationSchedule::OnDue().Add([&](auto& title, auto& message) { results += title + ": " + message; });
  Velkor::LocalNotificationHandler::Instance().AddNotification(2, Seconds, "Soon");
  Velkor::LocalNotificationHandler::Instance().AddNotification(1, Days, "Later");
  RunFrames();
  SetFocus(false);
  // The first notification is due after two seconds: at 1.9 nothing may have come, at 2.9 exactly
  // one text.
  RunSeconds(1.9);
  EXPECT_EQ(results, "");
  RunSeconds(1);
  EXPECT_EQ(results, "Frelto: Soon");
  // The entry left is the one due in a day. The shown one has gone from the file, so a later start
  // cannot show it again.
  EXPECT_EQ(JSONNode::Parse(*engine::ReadFile(NotificationSchedule::Path())).Count(), 1);
}

TEST_F(NativeSide, ADesktopNotificationHandsItsTextsOverAsTheyAre) {
  namespace fs = std::filesystem;
  // Stands in for the desktop's program, and writes down what it was given.
  engine::TemporaryFolder programs;
  const fs::path given = programs.path() / "given";
  // Each argument is written with a closing zero byte, so spaces and line breaks within it
  // survive. The move at the end makes the file appear only once it is complete, which the polling
  // below relies on.
  engine::WriteFile(
      programs.path() / "notify-send",
      fmt::format("#!/bin/sh\nprintf '%s\\0' \"$@\" > '{0}.part' && mv '{0}.part' '{0}'\n", given.string()));
  fs::permissions(programs.path() / "notify-send", fs::perms::owner_all);
  const std::string path = std::getenv("PATH");
  // The folder goes in front so that its program wins over an installed one, while the old entries
  // stay because the script needs to find mv.
  setenv("PATH", (programs.path().string() + ":" + path).c_str(), 1);

  // The title starts with a dash, so it must come after the "--" that ends the options. Its
  // backslash stays single, whereas those in the body arrive doubled.
  ShowDesktopNotification(R"(-Race \n at 9)", R"(C:\new\race \101 \)");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The program runs in a process of its own. If it writes nothing within ten seconds, the
  // argument list stays empty and the comparison fails instead of the test hanging.
  while (!fs::exists(given) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  setenv("PATH", path.c_str(), 1);
  std::vector<std::string> arguments;
  std::istringstream written(engine::ReadFile(given).value_or(""));
  for (std::string argument; std::getline(written, argument, '\0');) arguments.push_back(argument);
  // The program reads C escapes in the body, and none in the title.
  EXPECT_THAT(arguments, testing::ElementsAre("--app-name=Frelto", "--", R"(-Race \n at 9)",
                                              R"(C:\\new\\race \\101 \\)"));
}

TEST_F(NativeSide, OnlyAWellFormedStoreLinkIsOpened) {
  ExpectError("is no store id");
  ProvideNativeSide();
  // Of these ids only the first may reach the host; an empty one, or one that would add a
  // parameter to the address, opens nothing.
  for (const char* id : {"com.velkor.other", "", "x&url=evil"})
    sdk::AppstoreHandler::Instance().openAppInStore(id);

  // The engine is started anew to take up a store page that is a local file. The list of opened
  // addresses must not grow by it.
  WriteSettings(R"({"storePageUrl": "file:///etc/"})");
  StartEngine();
  ProvideNativeSide();
  sdk::AppstoreHandler::Instance().openAppInStore("passwd");
  EXPECT_THAT(host().openedUrls,
              testing::ElementsAre("https://store.invalid/apps/details?id=com.velkor.other"));
}

}  // namespace
}  // namespace desktop

/*
 * Walks the consent pages by taps in a launched game and compares the outcome with the statistics
 * text, the answers GDPRManager holds and whether a race can start. The fixture places the player
 * in Europe through the host's time zone, so a test that needs another place has to change it
 * before Launch. Calling Launch again within a test stands for the next run, which starts with the
 * answers the earlier one stored.
 */
#include "desktop/native/analytics_file.h"
#include "engine/ui/image.h"
#include "engine/ui/probe.h"
#include "game/flow/game_controller.h"
#include "sdk/monetization/gdpr/consent_pages.h"
#include "sdk/monetization/gdpr/gdpr_manager.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

using engine::ui::CanTap;
using engine::ui::IsShown;
using testing::HasSubstr;
using Velkor::GDPRManager;
using enum GDPRManager::CONSENT_TARGET;

const engine::Vec2 kBesideTheCard{20, 700};

class ConsentScreens : public GameTest {
 protected:
  ConsentScreens() { host().deviceInfo.timeZone = "Europe/Paris"; }

  void TapThrough(std::initializer_list<std::string_view> widgets) {
    for (const std::string_view widget : widgets) TapOn(widget, .5);
  }
  void RefuseEverything() { TapThrough({"consent.choose", "consent.save", "ConsentSaved/common.continue"}); }

  // The tap lands beside the card, where only the game could react to it. An open consent page
  // must therefore make this false, and a closed one true.
  bool TapStartsARace() {
    Tap(kBesideTheCard);
    return RunUntil(Racing, 1);
  }
};

TEST_F(ConsentScreens, OutsideEuropeNobodyIsAsked) {
  host().deviceInfo.timeZone = "Asia/Tokyo";
  Launch();
  EXPECT_FALSE(Shown("Consent"));
  EXPECT_TRUE(TapStartsARace());
  EXPECT_THAT(Statistics(), HasSubstr("start game"));
}

TEST_F(ConsentScreens, InEuropeThePlayerIsAskedOnceBeforeAnythingIsRecorded) {
  Launch();
  EXPECT_THAT(engine::ui::TextOf("consent.intro"), HasSubstr("Frelto"));
  EXPECT_FALSE(TapStartsARace());
  EXPECT_EQ(Statistics(), "");
  // Each condition is tapped twice: the first tap takes it back and must disable accepting all,
  // the second restores it. That way each is tried alone while the other still holds.
  for (const char* condition : {"consent.age", "consent.agree"}) {
    TapThrough({condition});
    EXPECT_FALSE(CanTap("consent.accept_all"));
    TapThrough({condition});
  }
  TapThrough({"consent.policy", "PrivacyPolicy/common.ok", "consent.accept_all"});
  EXPECT_THAT(Statistics(), HasSubstr("set consent GDPR ANALYTICS"));
  EXPECT_TRUE(TapStartsARace());

  Launch();
  EXPECT_FALSE(Shown("Consent"));
}

TEST_F(ConsentScreens, TheFirstPageComesBackWithItsSwitchesDrawnOn) {
  Launch();
  // The reference is kept while the page closes and reopens, so both sprite checks look at the
  // same toggle.
  const auto& age = *Find<Velkor::Services::ExternalServices::GDPR::GDPRFirstPage>().YearOldToggle;
  TapThrough({"consent.age", "consent.choose"});
  EXPECT_EQ(age.Image->sprite(), age.DisabledTexture);
  GDPRManager::Instance().ShowPopUp("again", false);
  RunSeconds(.5);
  EXPECT_EQ(age.Image->sprite(), age.EnabledTexture);
  EXPECT_TRUE(CanTap("consent.accept_all"));
}

TEST_F(ConsentScreens, ARefusalLeavesTheStatisticsEmptyInThisRunAndTheNext) {
  Launch();
  RefuseEverything();
  // The first round follows the refusal directly, the second follows the Launch that ends the loop
  // body. The reminder is thus seen in two runs, and the third launch must stay without it even
  // after six seconds.
  for (int run = 0; run < 2; ++run) {
    EXPECT_TRUE(IsShown("ConsentReminder"));
    EXPECT_TRUE(TapStartsARace());
    EXPECT_EQ(Statistics(), "");
    EXPECT_FALSE(Shown("ConsentReminder"));
    Launch();
  }
  RunSeconds(6);
  EXPECT_FALSE(Shown("ConsentReminder"));
}

TEST_F(ConsentScreens, TheSettingsOpenOnTheStoredAnswersAndChangeThem) {
  Launch();
  TapThrough({"consent.choose"});
  EXPECT_FALSE(IsShown("ConsentChoice/Back"));
  TapThrough(
      {"consent.statistics", "consent.save", "ConsentSaved/common.continue", "ConsentReminder/Dismiss"});
  EXPECT_FALSE(Shown("ConsentReminder"));

  Launch();
  // Back leaves the page without saving, so the tap on the ads switch must not change the stored
  // answer.
  TapThrough({"SettingsButton", "settings.consent", "consent.ads", "ConsentChoice/Back"});
  EXPECT_FALSE(GDPRManager::Instance().IsAccepted(ADS));
  TapThrough({"consent.reminder", "consent.ads", "consent.save"});
  EXPECT_FALSE(GDPRManager::Instance().IsGDPRNotFullyAccepted());

  // The first comparison proves that taps are still recorded while consent stands. Without it, the
  // second could pass merely because nothing was being written at all.
  const std::string recorded = Statistics();
  TapThrough({"settings.consent", "consent.statistics"});
  const std::string untilRefusal = Statistics();
  TapThrough({"consent.save", "ConsentSaved/common.continue", "settings.sound"});
  EXPECT_NE(untilRefusal, recorded);
  EXPECT_EQ(Statistics(), untilRefusal);
}

TEST_F(ConsentScreens, WhoeverWillNotAnswerCanStillQuit) {
  Launch();
  TapKey(engine::Key::Escape);
  TapThrough({"ExitDialog/common.yes"});
  EXPECT_TRUE(engine::Engine::Current().quitting());
}

}  // namespace
}  // namespace game

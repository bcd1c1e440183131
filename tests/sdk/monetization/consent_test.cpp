/*
 * Drives the consent pop-up and its manager from start-up to the answers and the closing, and
 * checks the events, the stored answers and the effect on analytics. Init shows the pop-up and
 * stays pending until it is closed. Meanwhile answers are set on the pop-up for each target, as a
 * player would give them. The fixture places the device in Europe and supplies a pop-up built in
 * code, and both have to be in place before Init.
 */
#include "engine/ui/label.h"
#include "foundation/cache/data_cache.h"
#include "sdk/monetization/gdpr/gdpr_manager.h"
#include "sdk/monetization/gdpr/gdpr_popup_page.h"
#include "sdk/monetization/monetization_config.h"
#include "tests/support/analytics_log.h"
#include "tests/support/engine_test.h"
#include "tests/support/scripted_publisher.h"

namespace Velkor::Services::ExternalServices::GDPR {
namespace {

using enum CONSENT_TARGET;
using enum CONSENT_TYPE;
using testing::HasSubstr;

// Builds a page for three states only. The last test relies on SURE_SURE having none.
void BuildBlankPages(engine::SceneObject& root) {
  auto& popUp = root.Add<VelkorGDPRPopUp>();
  popUp.Background = root.AddChild("Background");
  for (const STATE state : {STATE::FIRST_OPEN, STATE::CONSENT_CHOICE, STATE::NOTIFICATION}) {
    popUp.Pages.emplace_back(root.AddChild("Page").Add<GDPRPopUpPage>())->PageState = state;
  }
  // The first text is null on purpose, so filling in the fields has to cope with an unset label.
  // Each @% is replaced by a name, and the format turns it into capitals.
  popUp.Fields = {{.texts = {nullptr, root.AddChild("Title").Add<engine::ui::Label>("@% and @%")},
                   .TextFormat = VelkorGDPRPopUp::TEXT_FORMAT::FORCE_UPPER}};
}

class Consent : public EngineTest {
 protected:
  Consent() {
    publisher.inEurope = true;
    MonetizationConfig::Instance().gdpr.PopUpPrefab = {"Consent", BuildBlankPages};
  }

  static GDPRManager& manager() { return GDPRManager::Instance(); }
  static VelkorGDPRPopUp& popUp() { return *engine::Ref(engine::Scenes::Find<VelkorGDPRPopUp>()); }

  ScriptedPublisher publisher;
};

TEST_F(Consent, StartUpEndsWithTheFirstCloseAndEachChangeIsAnnouncedOnce) {
  std::string events;
  GDPRManager::OnPopUpShown().Add([&](auto& location, bool forced, auto& by) {
    events += fmt::format("{},{},{} ", location, forced, by);
  });
  GDPRManager::OnConsentChanged().Add(
      [&](auto, auto old, auto now) { events += NameOf(old) + '>' + NameOf(now) + ' '; });
  GDPRManager::OnPopUpClosed().Add([&] { events += "closed "; });
  GDPRManager::OnGDPRInitialized().Add([&] { events += "started "; });
  // Differs from the 60 used while the pop-up is open, so the test can see the rate raised and
  // later put back.
  engine::Engine::Current().SetTargetFrameRate(30);

  const auto started = manager().Init();
  // A second call joins the start-up in progress and gets the same result object instead of
  // opening another pop-up.
  EXPECT_EQ(manager().Init(), started);
  EXPECT_EQ(engine::Engine::Current().targetFrameRate(), 60);
  EXPECT_EQ(engine::Scenes::Find<engine::ui::Label>()->text(), "SCRIPTED and SCRIPTED");
  // Only a real change is announced. UNKNOWN is already the value, the first DENIED raises the one
  // event, and the second changes nothing.
  for (const CONSENT_TYPE answer : {UNKNOWN, DENIED, DENIED}) popUp().SetUserConsentValue(ADS, answer);
  // Moving to another page does not finish start-up. Only NONE closes the pop-up and settles Init.
  popUp().SwitchPage(STATE::ANYTHING);
  EXPECT_TRUE(started.pending());
  popUp().SwitchPage(STATE::NONE);
  EXPECT_TRUE(started.resolved());
  EXPECT_EQ(engine::Engine::Current().targetFrameRate(), 30);

  RunFrames();
  // After the first close the pop-up moves on to its notification page, for which no shown event
  // is raised.
  EXPECT_EQ(popUp().ActualState(), STATE::NOTIFICATION);
  manager().ShowPopUp("settings");
  popUp().SwitchPage(STATE::NONE);
  EXPECT_EQ(events, "Init,false,VELKOR UNKNOWN>DENIED closed started settings,true,VELKOR closed ");
  // The answer is stored as a number under the target's name, and DENIED is 2.
  EXPECT_EQ(DataCache::GetJSONObject("consent_key_cache").ToString(), R"({"ADS":2})");

  manager().ClearCache();
  // Clearing the cache leaves the answer of the running game alone. The question comes up again
  // only after a new start.
  EXPECT_EQ(manager().GetUserConsent(ADS), DENIED);
  StartEngine();
  EXPECT_TRUE(manager().IsGDPRNeeded());
}

TEST_F(Consent, AnalyticsFollowEveryChange) {
  AnalyticsLog analytics(*this);
  manager().Init();
  for (const CONSENT_TYPE answer : {UNKNOWN, ACCEPTED, DENIED, ACCEPTED}) {
    popUp().SetUserConsentValue(ANALYTICS, answer);
    // Sent in every round, but the recorder gets lines only in the two accepted ones, so a refusal
    // after consent takes effect at once.
    AnalyticsCenter::SendGamePlayEvent("race");
    EXPECT_EQ(analytics.provider().consent, answer == ACCEPTED);
    EXPECT_EQ(analytics.Take().size(), answer == ACCEPTED ? 2U : 0U) << NameOf(answer);
  }
}

TEST_F(Consent, AFailedEuropeCheckRejectsStartUpAndThenCountsAsEurope) {
  // Makes the native check throw. Init passes the error on, and the player is then treated as
  // being in Europe, so consent is still needed and stays UNKNOWN.
  engine::NativeBridge::Provide(sdk::native::kGeolocationClass, sdk::native::kIsInEurope,
                                [](auto&) -> bool { throw std::runtime_error("no such class"); });
  EXPECT_EQ(AwaitError(manager().Init()), "no such class");
  EXPECT_EQ(manager().GetUserConsent(ANALYTICS), UNKNOWN);
  EXPECT_TRUE(manager().IsGDPRNeeded());
}

TEST_F(Consent, WhatIsMissingIsNamed) {
  ExpectError("[gdpr]: ShowPopUp was called before Init");
  manager().ShowPopUp("settings");
  manager().Init();
  ExpectError("[gdpr]: No Page for GDPR popup state : SURE_SURE");
  popUp().SwitchPage(STATE::SURE_SURE);

  StartEngine();
  // The new engine no longer has the fixture's prefab. The publisher is installed again so that
  // Init gets as far as the missing prefab and names it.
  publisher.Install();
  EXPECT_THAT(AwaitError(manager().Init()), HasSubstr("PopUpPrefab"));
}

}  // namespace
}  // namespace Velkor::Services::ExternalServices::GDPR

/*
 * Checks the application record and what is built on it: selecting and updating it, its remote
 * values, version patches and the workspace's build symbols. Tests ship a local file or script the
 * backend's replies, then call the controllers and wait for their promises. A specific route's
 * reply goes before the one for "*", whichever was scripted first. Restart or StartEngine then
 * shows which changes were stored.
 */
#include "sdk/core/application/application_controller.h"
#include "sdk/core/application/live_ops.h"
#include "sdk/core/application/patching_applier.h"
#include "sdk/core/service_hooks.h"
#include "sdk/core/workspace/symbols_manager.h"
#include "sdk/core/workspace/workspace_settings.h"
#include "tests/sdk/core/backend_test.h"

namespace Velkor::Services::DevTools {
namespace {

using Applications = BackendTest;
using Controller = ApplicationController;

TEST_F(Applications, TheRecordKeepsItsStoreIdentityAndReplacesTheRest) {
  // The organisation's own slug beats the "orgSlug" field, and the store id com.org.a is derived
  // from it. The entry "odd" is dropped because its value is no object, and "daily_reward" is
  // written both under modules and at the top level.
  Application record(Json(
      R"({"name": "A", "slug": "a", "orgSlug": "no", "organization": {"slug": "org"}, "versionNumber": "1.2.3",
                              "buildNumber": "4", "modules": {"daily_reward": {"n": 1}, "odd": 2}})"));
  EXPECT_EQ(record.ToJSON().ToString(),
            R"({"name":"A","slug":"a","orgSlug":"org","androidAppId":"com.org.a","versionNumber":"1.2.3",)"
            R"("buildNumber":4,"modules":{"daily_reward":{"n":1}},"liveOps":{},"daily_reward":{"n":1}})");
  // Two digits are kept for each part after the first: 1.2.3 with build 4 gives 1 02 03 04.
  EXPECT_EQ(record.GetAndroidVersionCode(), 1020304);
  // A second Init clears the name, which the new data lacks, but the bundle id stays com.org.a
  // although the slug is now "b". "1.2" has only two parts, so no version code can be made from
  // it.
  record.Init({{"slug", "b"}, {"versionNumber", "1.2"}});
  EXPECT_EQ(record.Name, "");
  EXPECT_EQ(record.iOSBundleID, "com.org.a");
  EXPECT_TRUE(record.DailyReward);
  EXPECT_THROW(record.GetAndroidVersionCode(), std::runtime_error);
}

TEST_F(Applications, CallersShareOneReadAndAFailedOneIsTriedAgain) {
  Ship("application.json", "");
  // Two calls in a row must give the same promise. After the failure, a newly shipped file is read
  // without a restart, so the error is not kept.
  EXPECT_EQ(Controller::GetSelectedApplication(), Controller::GetSelectedApplication());
  EXPECT_EQ(AwaitError(Controller::GetSelectedApplication()), "No application was selected");
  Ship("application.json", R"([{"slug": "a"}])");
  EXPECT_EQ(Await(Controller::GetSelectedApplication())->Slug, "a");
}

TEST_F(Applications, SelectingIgnoresTheLocalCopiesOfAnotherApplication) {
  OpenMemberSessions();
  EXPECT_EQ(Await(Controller::GetSelectedApplication(true))->Slug, "frelto");
  AnswerError("*", 300);
  EXPECT_EQ(AwaitCode(Controller::SelectApplication("b")), 300);

  // The two backends name different slugs for the new application. The one from production is
  // selected.
  AnswerData("/production/api/admin/application/create", R"({"appSlug": "b"})");
  AnswerData("/stage/api/admin/application/create", R"({"appSlug": "other"})");
  AnswerData("*", R"({"application": {"slug": "b"}})");
  Await(Controller::Create("org", "B"));
  EXPECT_EQ(Await(Controller::GetSelectedApplication())->Slug, "b");

  int resets = 0;
  sdk::ServiceHooks::Instance().resetShop = [&] { ++resets; };
  Controller::DeselectApplication();
  // Deselecting resets the shop once, since its contents belong to the application being left.
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(Await(Controller::GetSelectedApplication())->Slug, "frelto");
}

TEST_F(Applications, AnUpdateCountsOnlyOnceTheBackOfficeAgrees) {
  const auto live = Await(Controller::GetSelectedApplication());
  OpenMemberSessions();
  const JSONObject change = {
      {"slug", "frelto"}, {"name", "New"}, {"iOSBundleID", "bundle"}, {"iosAppId", "7"}};
  AnswerError("*", 500);
  EXPECT_EQ(AwaitCode(Controller::UpdateApplication(change)), 500);
  // A reply without an application is as good as a refusal: the call fails with -1 and the live
  // record keeps its name.
  AnswerData("*", "{}");
  EXPECT_EQ(AwaitCode(Controller::UpdateApplication(change)), -1);
  EXPECT_EQ(live->Name, "Frelto");

  AnswerData("*", R"({"application": {"slug": "frelto", "name": "Agreed"}})");
  // The reply's "Agreed" wins over the requested "New", while the bundle id, which the reply
  // lacks, is taken from the change. The live object is updated in place.
  EXPECT_EQ(Await(Controller::UpdateApplication(change)), live);
  EXPECT_EQ(lastRequest().target, "/stage/frelto/admin/application/update");
  // The store's app id is in the change but must not be sent.
  EXPECT_THAT(lastRequest().fieldNames(), testing::Not(testing::Contains("iosAppId")));
  EXPECT_EQ(live->iOSBundleID, "bundle");
  Restart();
  EXPECT_EQ(Await(Controller::GetSelectedApplication())->Name, "Agreed");
}

TEST_F(Applications, RemoteValuesFallBackWithoutChangingTheConfiguration) {
  Ship("application.json", R"([{"liveOps": {"speed": 2.5, "box": {}}}])");
  const JSONArray fallback = JSONArray::Of({1});
  EXPECT_EQ(Await(LiveOps::GetInt("speed", 9)), 2);
  EXPECT_EQ(Await(LiveOps::GetString("speed")), "2.5");
  EXPECT_EQ(Await(LiveOps::GetFloat("missing", 9)), 9);
  // "box" exists but is an object, so asking for an array gives the fallback, just as a missing
  // key does.
  EXPECT_EQ(Await(LiveOps::GetJsonArray("box", fallback)).ToString(), "[1]");
  EXPECT_EQ(Await(LiveOps::GetJsonArray("missing", fallback)).ToString(), "[1]");
  EXPECT_FALSE(Await(LiveOps::GetJsonObject("missing")));
  // Still only "speed" and "box": handing out fallbacks adds nothing.
  EXPECT_EQ(Await(LiveOps::GetAll()).Count(), 2);
}

TEST_F(Applications, NewerPatchesRunOnceOldestFirst) {
  std::string ran;
  host().applicationInfo.version = "1.9.0";
  for (int run = 0; run < 2; ++run) {
    // Registered out of order on purpose. Parts compare as numbers, so 1.10 comes after 1.2, and
    // 1.0.0 counts as newer than 1.0. Starting from "1.0", that leaves 1.0.0, 1.2 and 1.10.
    for (std::string version : {"1.10", "1.0", "1.0.0", "1.2"}) {
      PatchingApplier::RegisterPatch(version, [&ran, version] { ran += version + " "; });
    }
    EXPECT_THROW(PatchingApplier::RegisterPatch("1.2", [] {}), std::invalid_argument);
    PatchingApplier::Apply("1.0");
    // An older starting point must not bring the 1.0 patch back once patches have been applied,
    // and neither may the second run.
    PatchingApplier::Apply("0.1");
    Restart();
  }
  EXPECT_EQ(ran, "1.0.0 1.2 1.10 ");
  EXPECT_EQ(CountLogged("PATCHS ALREADY APPLIED"), 2);
}

TEST_F(Applications, SavingTheWorkspaceSwitchesItsBuildSymbols) {
  Ship("workspace_settings.json", "not JSON");
  const auto settings = Await(WorkspaceSettings::Get());
  EXPECT_EQ(settings->ToString(),
            R"({"environment":"STAGE","requestTimeout":5000,"customSymbols":[],"localIP":""})");
  Await(settings->Save(Json(R"({"environment": "production", "customSymbols": {"A": true, "C": true}})")));
  // The environment's name heeds case: "production" is not taken, so the symbol stays DK_STAGE.
  EXPECT_EQ(Await(SymbolsManager::Get())->SymbolLine(), "A;C;DK_STAGE");
  Await(settings->Save(Json(R"({"environment": "PRODUCTION", "customSymbols": {"A": true, "B": false}})")));

  StartEngine();
  const auto symbols = Await(SymbolsManager::Get());
  // A list that repeats a symbol is refused as a whole, so not even one D reaches the line below.
  EXPECT_THROW(symbols->AddIndependentSymbols({"D", "D"}), std::invalid_argument);
  EXPECT_EQ(symbols->SymbolLine(), "A;DK_PRODUCTION");
  // "B" was saved as false: it stays in the settings' list but is left out of the symbol line. "C"
  // is gone, since saving replaces the whole set.
  EXPECT_THAT(Await(WorkspaceSettings::Get())->CustomSymbols, testing::ElementsAre("A", "B"));
  EXPECT_THAT(Await(WorkspaceSettings::Get())->GetUrl(), testing::MatchesRegex("https://.*/production"));
}

}  // namespace
}  // namespace Velkor::Services::DevTools

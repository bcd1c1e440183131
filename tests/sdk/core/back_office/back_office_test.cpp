/*
 * Covers the member sessions of the back office, the shipped build teams, package downloads and
 * the build lanes written when an application is selected. Member calls go to both the production
 * and the stage backend, so tests script a reply for "*" and override the stage route where the
 * two should differ. The lanes are written relative to the current folder, which is why their
 * tests have a fixture that moves into the data folder.
 */
#include <set>

#include "sdk/core/application/application_controller.h"
#include "sdk/core/back_office/member_controller.h"
#include "sdk/core/back_office/velkor_package_manager.h"
#include "sdk/core/release/build_team.h"
#include "tests/sdk/core/backend_test.h"

namespace Velkor::Services::Nimbora {
namespace {

namespace fs = std::filesystem;
using BackOffice = BackendTest;
using testing::HasSubstr;

TEST_F(BackOffice, ALoginOpensBothSessionsOrNeither) {
  AnswerData("*", R"({"id": "member", "token": "secret"})");
  // Production accepts the login and stage refuses it. The half that succeeded must not leave a
  // session open.
  AnswerError("/stage/api/admin/member/login", 600);
  EXPECT_EQ(AwaitCode(MemberController::Login("ada", "word")), 600);
  EXPECT_FALSE(MemberController::IsSessionOpen());

  AnswerData("/stage/api/admin/member/login", R"({"id": "member", "token": "other"})");
  // The caller gets production's member, with the token "secret" and not stage's "other".
  EXPECT_EQ(Await(MemberController::Login("ada", "word"))->Data["token"].ToText(), "secret");
  EXPECT_TRUE(MemberController::IsSessionOpen(foundation::ENVIRONMENT::STAGE));
  // With the sessions already open, a second login answers at once with no member.
  EXPECT_FALSE(MemberController::Login("ada", "word").value());

  AnswerData("*", R"({"memberships": {"org": {"name": "Org", "applications": [{"slug": "a"}]}}})");
  EXPECT_EQ(Await(MemberController::GetApplications()).at("org")->Applications.at(0)->Slug, "a");
  EXPECT_EQ(Await(OrganizationController::Create("N", "s"))->ToString(),
            R"({"name":"N","slug":"s","applications":[]})");
}

TEST_F(BackOffice, ANewMemberIsMadeOnBothBackendsAndLoggingOutSparesTheLocalOne) {
  using enum foundation::ENVIRONMENT;
  // The local session is opened by hand, to show that LogOut leaves it alone.
  MemberController::SESSIONS().at(LOCAL).Open({{"id", "member"}, {"token", "local"}});
  AnswerData("*", R"({"id": "member", "token": "secret", "deviceId": "desk"})");
  Await(MemberController::Create("ada", "word", "", "Byron"));
  EXPECT_THAT(targets(), testing::IsSupersetOf(
                             {"/production/api/admin/member/create", "/stage/api/admin/member/create"}));
  EXPECT_THAT(lastRequest().body, testing::StartsWith("mail=ada&password=word&lastname=Byron&device=editor"));

  MemberController::LogOut();
  // Logging out drops the id and the token but keeps the device id.
  EXPECT_EQ(MemberController::SESSIONS().at(STAGE).ToString(), R"({"deviceId":"desk"})");
  EXPECT_TRUE(MemberController::IsSessionOpen(LOCAL));
}

TEST_F(BackOffice, EveryShippedTeamHasAKeyOfItsOwnAndASplashScreen) {
  std::set<std::string> keys;
  for (const BuildTeam& team : BuildTeam::orderedList()) {
    // The insertion fails on a repeated key, so two teams sharing one would be caught here.
    EXPECT_TRUE(keys.insert(team.BuildCompany).second) << team.Name;
    EXPECT_EQ(BuildTeam::FindBuildTeam(team.Name), &team);
    EXPECT_THAT(team.SplashScreen.PortraitPath,
                testing::MatchesRegex(R"(Assets/Hullan/Sources/SplashScreens/\w+\.png)"));
  }
  EXPECT_EQ(BuildTeam::GetDictionary().begin()->first, "Velkor Games");
  EXPECT_EQ(BuildTeam::FormerCompany().SplashScreen.BackgroundColor, engine::kWhite);
  // The former company can still be read directly, but a search by name does not find it.
  EXPECT_FALSE(BuildTeam::FindBuildTeam(BuildTeam::FormerCompany().Name));
}

TEST_F(BackOffice, OnlyAWebAddressOfAPackageIsOpened) {
  ExpectError("no http or https address");
  OpenMemberSessions();
  // Only the last address has a web scheme. The other two answer false, and the list of opened
  // addresses proves that they never reached the host.
  for (auto [url, opens] :
       {std::pair{"file:///bin/sh", false}, {"", false}, {"https://a.invalid/sdk.zip", true}}) {
    AnswerData("*", JSONObject{{"last_version", JSONObject{{"url", url}}}}.ToString());
    EXPECT_EQ(Await(Orvan::VelkorPackageManager::DownloadLastPackage("sdk")), opens) << url;
  }
  EXPECT_THAT(host().openedUrls, testing::ElementsAre("https://a.invalid/sdk.zip"));
}

class Lanes : public BackendTest {
 protected:
  Lanes() { fs::current_path(host().dataFolder()); }
  ~Lanes() override { fs::current_path(_before); }

 private:
  // Set before the constructor's body changes the folder, so it holds the old one. The current
  // folder belongs to the whole process, and the destructor must restore it for later tests.
  fs::path _before = fs::current_path();
};

TEST_F(Lanes, SelectingWritesPrivateLanesWhoseValuesStayText) {
  Ship("workspace_settings.json", R"([{"buildTeamName": "Velkor Games"}])");
  // The name holds characters with a meaning in the lanes: a quote, "#{", a backslash, a line
  // break and a template mark.
  AnswerData("*", R"({"application": {"slug": "b", "orgSlug": "org", "keystorePass": "hunter2",
                                      "name": "\"#{x}\\\n{{KEY_STORE_PASSWORD}}"}})");
  OpenMemberSessions();
  Await(ApplicationController::SelectApplication("b"));

  const std::string lanes = engine::ReadFile("fastlane/Fastfile").value();
  // In a Ruby string "#{x}" would be evaluated, so the hash and the opening braces are escaped and
  // the line break becomes \x0A. Escaped braces also keep the name from being filled in as a
  // template mark.
  EXPECT_THAT(lanes, HasSubstr(R"(name: "\"\#\{x}\\\x0A\{\{KEY_STORE_PASSWORD}}",)"));
  EXPECT_THAT(lanes, testing::AllOf(HasSubstr("\"velkorgames\""), HasSubstr("\"hunter2\""),
                                    testing::Not(HasSubstr("{{"))));
  EXPECT_THAT(engine::ReadFile("fastlane/Appfile").value(), HasSubstr("\"com.org.b\""));
  // The file contains the keystore password, so only its owner may read or write it. The log must
  // not show that password either.
  EXPECT_EQ(fs::status("fastlane/Fastfile").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(CountLogged("Application is: "), 1);
  EXPECT_EQ(CountLogged("hunter2"), 0);

  EXPECT_FALSE(BuildTeam::FindBuildTeam("velkor games"));
  fs::remove_all(host().assets / "Hullan");
  // Without the team's asset folder, loading answers false and does not fail the promise.
  EXPECT_FALSE(Await(BuildTeam::orderedList().front().LoadApplication()));
}

}  // namespace
}  // namespace Velkor::Services::Nimbora

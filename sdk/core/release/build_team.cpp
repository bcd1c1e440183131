#include "sdk/core/release/build_team.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/text.h"
#include "engine/host/host.h"
#include "engine/storage/data_value.h"
#include "sdk/core/application/application_controller.h"
#include "sdk/core/release/fastlane_file_generator.h"

namespace Velkor::Services::Nimbora {
namespace {

constexpr const char* kTemplates = "Hullan/VelkorSDK/Services/DevTools/Fastlane";

BuildTeam ReadTeam(const engine::DataValue& row) {
  row.AllowOnly({"name", "buildCompany", "appleId", "itcTeamId", "teamId", "splashScreen"});
  BuildTeam team(row["name"].AsText(), row["appleId"].AsText(), row["itcTeamId"].AsText(),
                 row["teamId"].AsText(), SplashScreenTeam::Named(row["splashScreen"].AsText("Default")));
  team.BuildCompany = row["buildCompany"].AsText(team.BuildCompany);
  return team;
}

struct Teams {
  explicit Teams(const engine::DataValue& table = engine::DataValue::Load("release/build_teams.json"))
      : formerCompany(ReadTeam(table["formerCompany"])) {
    std::ranges::transform(table["teams"].Items(), std::back_inserter(listed), ReadTeam);
  }

  BuildTeam formerCompany;
  std::vector<BuildTeam> listed;
};

}  // namespace

BuildTeam::BuildTeam(const std::string& name, std::string appleId, std::string itcTeamId, std::string teamId,
                     SplashScreenTeam splashScreen)
    : BuildTeam(name, engine::Replaced(engine::ToLower(name), " ", ""), std::move(appleId),
                std::move(itcTeamId), std::move(teamId), std::move(splashScreen)) {}

BuildTeam::BuildTeam(std::string name, std::string buildCompany, std::string appleId, std::string itcTeamId,
                     std::string teamId, SplashScreenTeam splashScreen)
    : Name(std::move(name)),
      BuildCompany(std::move(buildCompany)),
      AppleId(std::move(appleId)),
      ItcTeamId(std::move(itcTeamId)),
      TeamId(std::move(teamId)),
      SplashScreen(std::move(splashScreen)) {}

const std::vector<BuildTeam>& BuildTeam::orderedList() { return engine::PerEngine<Teams>().listed; }

const BuildTeam& BuildTeam::FormerCompany() { return engine::PerEngine<Teams>().formerCompany; }

const BuildTeam* BuildTeam::FindBuildTeam(std::string_view name) {
  const auto team = std::ranges::find(orderedList(), name, &BuildTeam::Name);
  return team == orderedList().end() ? nullptr : &*team;
}

foundation::OrderedMap<std::string> BuildTeam::GetDictionary() {
  foundation::OrderedMap<std::string> names;
  for (const BuildTeam& team : orderedList()) names.Set(team.Name, team.Name);
  return names;
}

Promise<bool> BuildTeam::LoadApplication() const {
  return ApplicationController::GetSelectedApplication(true)
      .Then([team = *this](const std::shared_ptr<Application>& application) {
        team.CreateFastLaneFiles(*application);
      })
      .Then([] { return true; }, [](const engine::Error&) { return false; });
}

void BuildTeam::CreateFastLaneFiles(const Application& application) const {
  using DevTools::FastFile::FastlaneFileGenerator;
  const auto templates = engine::CurrentHost().assetsFolder() / kTemplates;
  std::filesystem::create_directories(FastFileDir);
  FastlaneFileGenerator::CreateFastFile(application, BuildCompany, FastFilePath,
                                        templates / "Fastfile_template");
  FastlaneFileGenerator::CreateAppFile(application.iOSBundleID, AppleId, ItcTeamId, TeamId, AppFilePath,
                                       templates / "Appfile_template");
}

}  // namespace Velkor::Services::Nimbora

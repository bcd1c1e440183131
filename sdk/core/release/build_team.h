#pragma once

#include <string>
#include <vector>

#include "sdk/core/application/application.h"
#include "sdk/core/release/splash_screen_team.h"

namespace Velkor::Services::Nimbora {

/// A store account that games are released under. The table is "release/build_teams.json".
class BuildTeam {
 public:
  // Below the working folder.
  static constexpr const char* FastFileDir = "fastlane";
  static constexpr const char* AppFilePath = "fastlane/Appfile";
  static constexpr const char* FastFilePath = "fastlane/Fastfile";

  /// Its `BuildCompany` is the name in lower case, without spaces.
  BuildTeam(const std::string& name, std::string appleId, std::string itcTeamId, std::string teamId,
            SplashScreenTeam splashScreen);
  BuildTeam(std::string name, std::string buildCompany, std::string appleId, std::string itcTeamId,
            std::string teamId, SplashScreenTeam splashScreen);

  /// The maker's own account comes first.
  static const std::vector<BuildTeam>& orderedList();
  /// The account of the maker's earlier company, which is on no list.
  static const BuildTeam& FormerCompany();
  /// Null when no row has exactly that name.
  static const BuildTeam* FindBuildTeam(std::string_view name);
  /// Each name for itself: the choices of a selection list.
  static foundation::OrderedMap<std::string> GetDictionary();

  /// Writes the lanes of the selected application, and resolves whether that worked.
  Promise<bool> LoadApplication() const;
  /// Throws when a file fails.
  void CreateFastLaneFiles(const Application& application) const;

  std::string Name;
  std::string BuildCompany;
  std::string AppleId;
  std::string ItcTeamId;
  std::string TeamId;
  SplashScreenTeam SplashScreen;
};

}  // namespace Velkor::Services::Nimbora

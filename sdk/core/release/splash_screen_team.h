#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace Velkor::Services::Nimbora {

/// A publishing team's splash screen.
struct SplashScreenTeam {
  /// Both paths are below the splash screens' folder.
  SplashScreenTeam(const std::string& portraitPath, const std::string& landscapePath,
                   engine::Color backgroundColor);

  /// A row of "release/splash_screens.json". Throws when there is none.
  static SplashScreenTeam Named(std::string_view name);
  static SplashScreenTeam Default() { return Named("Default"); }

  std::string PortraitPath;
  std::string LandscapePath;
  engine::Color BackgroundColor;
};

}  // namespace Velkor::Services::Nimbora

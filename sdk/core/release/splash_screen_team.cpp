#include "sdk/core/release/splash_screen_team.h"

#include "engine/core/engine.h"
#include "engine/storage/data_value.h"

namespace Velkor::Services::Nimbora {
namespace {

constexpr const char* kSplashScreens = "Assets/Hullan/Sources/SplashScreens/";

struct Table {
  engine::DataValue rows = engine::DataValue::Load("release/splash_screens.json");
};

}  // namespace

SplashScreenTeam::SplashScreenTeam(const std::string& portraitPath, const std::string& landscapePath,
                                   engine::Color backgroundColor)
    : PortraitPath(kSplashScreens + portraitPath),
      LandscapePath(kSplashScreens + landscapePath),
      BackgroundColor(backgroundColor) {}

SplashScreenTeam SplashScreenTeam::Named(std::string_view name) {
  const engine::DataValue row = engine::PerEngine<Table>().rows[name];
  const std::string image = row["image"].AsText();
  return {image, image, row["background"].AsColor()};
}

}  // namespace Velkor::Services::Nimbora

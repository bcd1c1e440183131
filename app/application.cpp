#include "app/application.h"

#include "content/scenes/race_scene.h"
#include "content/screens/boot_scenes.h"
#include "engine/scene/scenes.h"

namespace app {
namespace {

// Each boot scene goes on to the one after it.
void RegisterScenes() {
  for (const auto& scene : {content::BrandSplashScene(), content::MakerSplashScene(),
                            content::LoadingScreenScene(), content::RaceScene()}) {
    engine::Scenes::Register(scene);
  }
}

}  // namespace

engine::ApplicationInfo Identity() { return {"com.velkor.frelto", "Frelto", "1.0.0"}; }

void SetUp() { RegisterScenes(); }

}  // namespace app

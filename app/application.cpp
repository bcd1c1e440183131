#include "app/application.h"

#include "content/scenes/race_scene.h"
#include "engine/scene/scenes.h"

namespace app {
namespace {

// Each boot scene goes on to the one after it.
void RegisterScenes() { engine::Scenes::Register(content::RaceScene()); }

}  // namespace

engine::ApplicationInfo Identity() { return {"com.velkor.frelto", "Frelto", "1.0.0"}; }

void SetUp() { RegisterScenes(); }

}  // namespace app

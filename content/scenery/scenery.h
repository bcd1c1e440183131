#pragma once

#include "engine/render/light.h"
#include "game/race/scenery/background_controller.h"

namespace content {

struct SceneryParts {
  engine::Light& sun;
  game::BackgroundController& background;
};

/// Adds the sun, the sky, the fog and the five sceneries of `assets/palettes.json`, and shows the classic
/// one. The two courses' holders get the mist that hides a change of scenery. The scene goes on to give the
/// controller its race manager and the daily button.
SceneryParts BuildScenery(engine::SceneObject& root, engine::SceneObject& classicCourse,
                          engine::SceneObject& dailyCourse);

}  // namespace content

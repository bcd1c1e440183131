/*
 * Gives the physics engine the layer names, the collision exceptions and the gravity that the
 * courses rely on.
 */
#include "content/course/course_rules.h"

#include "game/race/course/static_layers.h"

namespace content {

void SetUpRacePhysics() {
  using engine::Layers;
  Layers::SetName(kRunnerLayer, "Runner");
  Layers::SetName(kGroundLayer, game::StaticLayers::kGroundName);
  Layers::SetName(kVaultLayer, "Vault");
  Layers::SetName(kCableLayer, "Cable");
  Layers::SetName(kSliderLayer, "Slider");
  // The ground is missing from this list, so runners still stand on it while they pass through one
  // another and the rest.
  for (int passable : {kRunnerLayer, kVaultLayer, kCableLayer, kSliderLayer})
    engine::Physics::SetLayersCollide(kRunnerLayer, passable, false);

  constexpr float kGravity = 30;
  engine::Physics::SetGravity(-kGravity * engine::kUp);
}

}  // namespace content

#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

// Each of these adds children to an object whose origin is the runner's, 0.55 above its soles.
namespace content {

/// The nine effects of a runner, in the order of its slots. Only the player's fill the view with streaks.
std::vector<engine::Ref<engine::ParticleSystem>> AddRunnerEffects(engine::SceneObject& runner, bool isPlayer);
/// Falls in real time, since the finish stops game time.
engine::ParticleSystem& AddConfetti(engine::SceneObject& runner);
/// Hovers over the head; inactive to begin with.
engine::SceneObject& AddCrown(engine::SceneObject& visual);

}  // namespace content

/*
 * Starts an animator state, then polls it once a frame until its first pass is over or something
 * else ends the wait.
 */
#include "foundation/util/animation/animator_utils.h"

namespace Velkor::Tools::Extensions {

engine::Task AnimatorUtils::PlayAndWaitAnimationEnd(engine::Ref<engine::Animator> animator,
                                                    engine::AnimatorId stateName, int layerIndex) {
  const auto playing = [&] {
    const engine::StateInfo state = animator->CurrentState(layerIndex);
    return state.name == stateName && state.normalizedTime < 1;
  };
  animator->Play(stateName, layerIndex);
  do {
    // The animator may be destroyed during the wait, so the reference is tested again before
    // `playing` reads through it.
    co_await engine::NextFrame();
  } while (animator && playing());
}

}  // namespace Velkor::Tools::Extensions

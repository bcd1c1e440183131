#pragma once

#include "engine/animation/animator.h"
#include "engine/tasks/task.h"

namespace Velkor::Tools::Extensions {

class AnimatorUtils {
 public:
  /// Ends when the state has played once, another has taken over, or the animator is destroyed.
  static engine::Task PlayAndWaitAnimationEnd(engine::Ref<engine::Animator> animator,
                                              engine::AnimatorId stateName, int layerIndex = 0);
};

}  // namespace Velkor::Tools::Extensions

#pragma once

#include "engine/animation/animator.h"
#include "engine/core/random.h"

namespace foundation {

/// Starts one state of an animator whenever its object is enabled. A random start keeps a crowd out of step.
class AnimationBehaviour final : public engine::Component {
 public:
  // Set by the scene.
  /// The one on this object when left empty.
  engine::Ref<engine::Animator> _animator;
  engine::AnimatorId _fullPathHash;
  /// A fraction of the state; not used with `_random`.
  float _startAt = 0;
  bool _random = false;
  float _speed = 1;

  void Play() {
    if (!_animator) _animator = object().Require<engine::Animator>();
    _animator->Play(_fullPathHash, engine::Animator::kAnyLayer,
                    _random ? engine::Random::Range(0.f, 1.f) : _startAt);
    _animator->speed = _speed;
  }

 private:
  void OnEnabled() override { Play(); }
};

}  // namespace foundation

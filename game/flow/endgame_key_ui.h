#pragma once

#include <vector>

#include "engine/animation/animator.h"

namespace game {

/// One slot of the end panel's bar of chest-room keys.
class EndgameKeyUI final : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<engine::SceneObject>> _objectsToActivate;
  /// Optional.
  engine::Ref<engine::Animator> _animator;

  void SetState(bool unlocked) {
    for (const auto& object : _objectsToActivate) object->SetActive(unlocked);
  }
  void ActivateAnim(bool active) {
    if (_animator) _animator->SetBool("unlock", active);
  }
};

}  // namespace game

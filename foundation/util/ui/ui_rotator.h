#pragma once

#include "engine/scene/behaviour.h"

namespace Velkor::Tools::UI {

/// Spins its object on game time.
class UIRotator final : public engine::Behaviour {
 public:
  // Set by the scene.
  /// Degrees a second about each axis.
  engine::Vec3 rotationSpeed{0, 0, 180};

 private:
  void OnFrame() override {
    const engine::Vec3 angles = engine::ToEuler(transform().rotation());
    transform().SetRotation(engine::FromEuler(angles + rotationSpeed * engine::Time::delta()));
  }
};

}  // namespace Velkor::Tools::UI

#pragma once

#include "content/ui/element.h"
#include "engine/animation/clip.h"

namespace content {

/// Ink over the world, which hides the camera's jump back to the start. It is down when the scene begins, and
/// lifts by itself.
class Veil {
 public:
  explicit Veil(engine::SceneObject& canvas);

  void BringToFront() const;
  /// An action that runs `change` behind the veil.
  engine::Action LiftAfter(engine::Action change) const;

  /// Gives a panel a veil of its own, and returns the clip "Close" that lowers it and then runs `onClosed`.
  static engine::Clip ClosingClip(engine::SceneObject& panel, engine::Action onClosed);

 private:
  engine::Ref<engine::SceneObject> _object;
};

}  // namespace content

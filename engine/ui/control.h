#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/widget.h"

namespace engine::ui {

/// A widget that answers the pointer. A press goes to the nearest control at or above the visual that was
/// hit, and a drag to the nearest one that takes drags. Positions are window pixels.
class Control : public OnWidget<Behaviour> {
 public:
  /// The control's own flag.
  bool interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// Running and interactable, and no canvas group above it says otherwise.
  bool usable() const;
  /// The pointer went down on it and is still there.
  bool pressed() const;

 protected:
  friend class EventSystem;

  virtual void OnPressed(Vec2 /*pointer*/) {}
  /// Pressed and released on it, with no drag taken in between.
  virtual void OnClicked() {}

  virtual bool takesDrags() const { return false; }
  virtual void OnDragBegan(Vec2 /*pressedAt*/) {}
  /// In every frame of the drag, moved or not.
  virtual void OnDragged(Vec2 /*pointer*/) {}
  virtual void OnDragEnded() {}
  /// Reaches the controls that take drags.
  virtual void OnWheel(Vec2 /*turn*/) {}

 private:
  bool _interactable = true;
};

}  // namespace engine::ui

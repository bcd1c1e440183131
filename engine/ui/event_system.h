#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace engine::ui {

class Control;
class InputField;

/// Hands the pointer to the controls, at the start of each frame. Every engine has one.
class EventSystem {
 public:
  static EventSystem& Current();

  EventSystem();

  /// While it is off no control hears anything, and a press under way is dropped.
  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);

  /// How many window pixels the pointer must travel before a press becomes a drag.
  int dragThreshold() const { return _dragThreshold; }
  void SetDragThreshold(int pixels) { _dragThreshold = pixels; }

  /// The objects whose visuals stop the pointer at that window pixel, the topmost first.
  static std::vector<Ref<SceneObject>> HitsAt(Vec2 point);

 private:
  friend class Control;
  friend class InputField;

  static Control* PressableAt(Vec2 point);
  static Control* DraggableAt(Vec2 point);

  void Dispatch();
  void Press(Vec2 pointer);
  void Hold(Vec2 pointer);
  void Release(Vec2 pointer);
  void Cancel();

  Ref<Control> _pressed;
  Ref<Control> _draggable;
  Ref<InputField> _editing;
  Vec2 _pressedAt{};
  int _dragThreshold = 10;
  bool _overPressed = false;
  bool _dragging = false;
  bool _enabled = true;
};

}  // namespace engine::ui

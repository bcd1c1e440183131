/*
 * Turns the pointer's state in each input phase into presses, drags, clicks and wheel turns on
 * controls. Hit testing takes the topmost visual and climbs from it to a control. A press may
 * record both a pressed control and a draggable one; moving as far as the threshold forgets the
 * first and begins the drag, so a gesture doesn't end as both a click and a drag. Cancel clears
 * this state however the gesture ends.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/host/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/input_field.h"

namespace engine::ui {
namespace {

/// The nearest running control that is `wanted`, at or above the topmost hit and on its canvas.
template <class Wanted>
Control* ControlAt(Vec2 point, Wanted wanted) {
  const auto hits = EventSystem::HitsAt(point);
  // Only the topmost hit counts, so a visual without any control above it still hides the controls
  // behind it.
  for (SceneObject* object = hits.empty() ? nullptr : hits.front().get(); object; object = object->parent()) {
    for (const auto& component : object->components()) {
      auto* control = dynamic_cast<Control*>(component.get());
      if (control && control->running() && wanted(*control)) return control;
    }
    if (object->Get<Canvas>()) break;
  }
  return nullptr;
}

}  // namespace

EventSystem& EventSystem::Current() { return PerEngine<EventSystem>(); }

EventSystem::EventSystem() {
  Engine::Current().Every(Phase::Input, [this] { Dispatch(); });
}

void EventSystem::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (!enabled) Cancel();
}

std::vector<Ref<SceneObject>> EventSystem::HitsAt(Vec2 point) {
  std::vector<Ref<SceneObject>> hits;
  PerEngine<CanvasStack>().Walk(
      CanvasStack::Purpose::Pointing, [&](const Visual& visual, const Situation& at) {
        // The clip is in window pixels but the rectangle is in canvas units, so only the second
        // test maps the point back.
        if (visual.blocksPointer() && at.clip.Contains(point) && at.rect.Contains(at.toWindow.Undo(point)))
          hits.emplace_back(visual.object());
      });
  std::ranges::reverse(hits);
  return hits;
}

Control* EventSystem::PressableAt(Vec2 point) {
  // Accepts unusable controls too, so a disabled button stops the press instead of passing it
  // further up the tree.
  return ControlAt(point, [](const Control&) { return true; });
}

Control* EventSystem::DraggableAt(Vec2 point) {
  return ControlAt(point, [](const Control& control) { return control.takesDrags() && control.usable(); });
}

void EventSystem::Dispatch() {
  if (!_enabled) return;
  if (_editing && _editing->editing()) _editing->ReadKeys();

  const Vec2 pointer = Input::pointerPosition();
  if (Input::pointerPressed()) {
    Press(pointer);
  } else if (Input::pointerHeld()) {
    Hold(pointer);
  } else if (Input::pointerReleased()) {
    Release(pointer);
  } else {
    // Also when something over the game has swallowed a pointer that was down.
    Cancel();
  }

  if (Input::wheel() == Vec2(0)) return;
  if (Control* control = DraggableAt(pointer)) control->OnWheel(Input::wheel());
}

void EventSystem::Press(Vec2 pointer) {
  Cancel();
  Control* target = PressableAt(pointer);
  if (_editing && _editing.get() != target) _editing->StopEditing();
  _pressedAt = pointer;
  _draggable = DraggableAt(pointer);
  // The draggable is already recorded, so a parent that takes drags can still be dragged by an
  // unusable button.
  if (!target || !target->usable()) return;
  _pressed = target;
  _overPressed = true;
  target->OnPressed(pointer);
}

void EventSystem::Hold(Vec2 pointer) {
  if (_draggable && !_draggable->usable()) return Cancel();
  if (_draggable && !_dragging && glm::distance(pointer, _pressedAt) >= static_cast<float>(_dragThreshold)) {
    _dragging = true;
    _pressed = nullptr;
    _draggable->OnDragBegan(_pressedAt);
  }
  if (_dragging && _draggable) _draggable->OnDragged(pointer);
  _overPressed = _pressed && _pressed->usable() && PressableAt(pointer) == _pressed.get();
}

void EventSystem::Release(Vec2 pointer) {
  // Takes in the movement since the last frame, which may begin a drag or leave the pressed
  // control.
  Hold(pointer);
  const Ref<Control> clicked = _overPressed ? _pressed : nullptr;
  Cancel();
  if (clicked) clicked->OnClicked();
}

void EventSystem::Cancel() {
  // The state is cleared before the callback runs, so a Cancel made from within it won't end the
  // drag twice.
  const Ref<Control> dragged = std::exchange(_dragging, false) ? _draggable : nullptr;
  _pressed = _draggable = nullptr;
  _overPressed = false;
  if (dragged) dragged->OnDragEnded();
}

}  // namespace engine::ui

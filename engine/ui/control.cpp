/*
 * Works out a control's state from the canvas groups above it and the event system's current
 * press.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine::ui {

bool Control::usable() const {
  if (!running() || !_interactable) return false;
  for (const SceneObject* above = &object(); above; above = above->parent()) {
    const auto* group = above->Get<CanvasGroup>();
    if (group && group->running() && !group->interactable()) return false;
    // Checked after the group, so one on the canvas's own object still counts, but none beyond it.
    if (above->Get<Canvas>()) break;
  }
  return true;
}

bool Control::pressed() const {
  const EventSystem& events = EventSystem::Current();
  return events._overPressed && events._pressed.get() == this;
}

}  // namespace engine::ui

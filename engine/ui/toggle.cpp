/*
 * Updates the state and the mark before raising the event, so listeners see both current.
 */
#include "engine/ui/toggle.h"

namespace engine::ui {

void Toggle::SetOn(bool on) {
  if (on == _on) return;
  _on = on;
  if (_mark) _mark->SetActive(on);
  OnChanged.Invoke(on);
}

void Toggle::SetMark(SceneObject& mark) {
  _mark = mark;
  mark.SetActive(_on);
}

}  // namespace engine::ui

#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace engine::ui {

/// On or off; a click flips it.
class Toggle final : public Control {
 public:
  Event<bool> OnChanged;

  bool on() const { return _on; }
  /// Raises `OnChanged` when it is a change.
  void SetOn(bool on);
  /// An object that is active exactly while the toggle is on.
  void SetMark(SceneObject& mark);

 private:
  void OnClicked() override { SetOn(!_on); }

  Ref<SceneObject> _mark;
  bool _on = false;
};

}  // namespace engine::ui

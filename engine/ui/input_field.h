#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace engine::ui {

/// One line of typed text. A click gives it the keys; Enter, Escape or a press elsewhere takes them away.
class InputField final : public Control {
 public:
  Event<const std::string&> OnChanged;
  /// On Enter.
  Event<const std::string&> OnSubmitted;

  // Set by the scene.
  Ref<Label> _label;
  /// Optional: shown while there is no text.
  Ref<SceneObject> _placeholder;

  const std::string& text() const { return _text; }
  void SetText(std::string text);
  bool editing() const { return _editing; }

 private:
  friend class EventSystem;

  void OnEnabled() override { Show(); }
  void OnDisabled() override { _editing = false; }
  void OnClicked() override;
  void ReadKeys();
  void StopEditing();
  void Show();

  std::string _text;
  /// In bytes.
  std::size_t _caret = 0;
  bool _editing = false;
};

}  // namespace engine::ui

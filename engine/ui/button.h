#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace engine::ui {

/// It is hit through the visuals on and below its object, and has no look of its own.
class Button final : public Control {
 public:
  Event<> OnClick;

 private:
  void OnClicked() override { OnClick.Invoke(); }
};

}  // namespace engine::ui

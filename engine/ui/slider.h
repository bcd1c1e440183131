#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace engine::ui {

/// A value in a range, from left to right. One that is not interactable is a progress bar.
class Slider final : public Control {
 public:
  Event<float> OnChanged;

  float value() const { return _value; }
  /// Clamps it to the range, and raises `OnChanged` when it is a change.
  void SetValue(float value);
  float minValue() const { return _min; }
  float maxValue() const { return _max; }
  void SetRange(float min, float max);

  /// An image that fills up, and a widget that moves across its parent, as the value grows.
  void SetFill(Image& fill);
  void SetHandle(Widget& handle);

 private:
  void OnPressed(Vec2 pointer) override { OnDragged(pointer); }
  bool takesDrags() const override { return true; }
  void OnDragged(Vec2 pointer) override;
  void Show();

  Ref<Image> _fill;
  Ref<Widget> _handle;
  float _min = 0;
  float _max = 1;
  float _value = 0;
};

}  // namespace engine::ui

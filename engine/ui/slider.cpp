/*
 * Keeps a value within its range and shows it through a fill and a handle. Presses, drags and
 * callers all go through SetValue, which updates both before it raises the event.
 */
#include "engine/ui/slider.h"

namespace engine::ui {

void Slider::SetValue(float value) {
  // Clamping would let a NaN through, and it differs even from itself.
  if (std::isnan(value)) return;
  const float before = std::exchange(_value, std::clamp(value, _min, _max));
  Show();
  if (_value != before) OnChanged.Invoke(_value);
}

void Slider::SetRange(float min, float max) {
  _min = min;
  // Clamping needs ordered bounds, so a reversed range shrinks to its minimum.
  _max = std::max(min, max);
  SetValue(_value);
}

void Slider::SetFill(Image& fill) {
  _fill = fill;
  fill.SetFillMode(FillMode::Rightward);
  Show();
}

void Slider::SetHandle(Widget& handle) {
  _handle = handle;
  Show();
}

void Slider::OnDragged(Vec2 pointer) {
  const Rect track = widget().rect();
  SetValue(Lerp(_min, _max, InverseLerp(track.x, track.max().x, widget().toWindow().Undo(pointer).x)));
}

void Slider::Show() {
  const float fraction = InverseLerp(_min, _max, _value);
  if (_fill) _fill->SetFillAmount(fraction);
  if (_handle) _handle->SetAnchors({fraction, _handle->anchorMin().y}, {fraction, _handle->anchorMax().y});
}

}  // namespace engine::ui

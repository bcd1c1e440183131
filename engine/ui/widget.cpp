/*
 * Works out where a widget lies, afresh on each call, from its anchors, pivot, position and size
 * delta and from the rectangle of the nearest widget above. `rect` gives the extent in the
 * widget's own space, `PlacementWithin` carries that space into the parent's, and `toWindow`
 * chains these placements up to the canvas. The offset, pin and fill setters are converted into
 * the same few stored values.
 */
#include "engine/ui/widget.h"

#include "engine/host/host.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

Placement Placement::operator*(const Placement& inner) const {
  // The inner axes are directions, so they are turned and scaled but not moved; only the inner
  // origin goes through the whole placement.
  const Placement linear{xAxis, yAxis};
  return {linear(inner.xAxis), linear(inner.yAxis), (*this)(inner.origin)};
}

bool Placement::flat() const { return std::abs(Cross(xAxis, yAxis)) < 1e-12f; }

Vec2 Placement::Undo(Vec2 point) const {
  if (flat()) return {};
  // Cramer's rule for the two axes. The divisor is the area they span, which is why flat
  // placements return early.
  return Vec2(Cross(point - origin, yAxis), Cross(xAxis, point - origin)) / Cross(xAxis, yAxis);
}

Rect Placement::Around(const Rect& rect) const {
  // The extents of both sides add up on each window axis: a 4 by 2 rectangle turned by 90 degrees
  // gives 2 by 4.
  const Vec2 size = glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height);
  return RectAround((*this)(rect.centre()), size);
}

Widget& Widget::Of(SceneObject& object) {
  Widget* widget = object.Get<Widget>();
  return widget ? *widget : object.Add<Widget>();
}

Widget& Widget::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  return *this;
}

Widget& Widget::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  return *this;
}

Widget& Widget::SetPosition(Vec2 position) {
  _position = position;
  return *this;
}

Widget& Widget::SetSizeDelta(Vec2 sizeDelta) {
  _sizeDelta = sizeDelta;
  return *this;
}

Widget& Widget::SetOffsets(Vec2 min, Vec2 max) {
  // Uses the pivot of this moment, so set the pivot first. Offsets of 10 and -10 with a centred
  // pivot give a size delta of -20 and a position of 0.
  return SetSizeDelta(max - min).SetPosition(min + (max - min) * _pivot);
}

Widget& Widget::Pin(Vec2 spot, Vec2 offset, Vec2 size) {
  // For the top right spot, offset -20, -20 and size 120, 44, the offsets become -140, -64 and
  // -20, -20.
  return SetAnchors(spot, spot).SetOffsets(offset - size * spot, offset + size * (1.f - spot));
}

Widget& Widget::Fill(Vec2 margin) { return SetAnchors(kBottomLeft, kTopRight).SetOffsets(margin, -margin); }

Widget& Widget::SetBleeding(bool bleeding) {
  _bleeding = bleeding;
  return *this;
}

Rect Widget::RectWithin(const Rect& parent) const {
  const Vec2 size = parent.size() * (_anchorMax - _anchorMin) + _sizeDelta;
  const Vec2 corner = -size * _pivot;
  // The window's width in canvas units beyond the design width; half of it goes to either side.
  const float bleed = _bleeding ? CurrentHost().windowSize().x / Canvas::scale() - Canvas::kDesignSize.x : 0;
  return {corner.x - bleed / 2, corner.y, size.x + bleed, size.y};
}

Placement Widget::PlacementWithin(const Rect& parent) const {
  const Vec2 anchor = parent.min() + parent.size() * glm::mix(_anchorMin, _anchorMax, _pivot);
  const Quat turn = transform().localRotation();
  const Vec3 scale = transform().localScale();
  return {Vec2(turn * kRight) * scale.x, Vec2(turn * kUp) * scale.y,
          anchor + _position + Vec2(transform().localPosition())};
}

const Widget* Widget::parent() const {
  // A canvas ends the walk even when its object has a parent.
  if (object().Get<Canvas>() || !object().parent()) return nullptr;
  return object().parent()->GetInParents<Widget>();
}

Rect Widget::parentRect() const {
  const Widget* above = parent();
  return above ? above->rect() : Canvas::column();
}

// Most widgets are pinned, and need not ask up the tree for their size.
Rect Widget::rect() const { return RectWithin(_anchorMin == _anchorMax ? Rect{} : parentRect()); }

Placement Widget::toWindow() const {
  const Widget* above = parent();
  return (above ? above->toWindow() : Canvas::toWindow()) * PlacementWithin(parentRect());
}

std::array<Vec2, 4> Widget::WorldCorners() const {
  const Placement place = toWindow();
  const Vec2 min = rect().min(), max = rect().max();
  return {place(min), place({min.x, max.y}), place(max), place({max.x, min.y})};
}

}  // namespace engine::ui

#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace engine::ui {

/// A move, turn and scale of the plane.
struct Placement {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
  /// `inner` first, then this.
  Placement operator*(const Placement& inner) const;
  /// True when everything lands on a line or a point, so that there is no way back.
  bool flat() const;
  Vec2 Undo(Vec2 point) const;
  /// The upright rectangle around the image of `rect`.
  Rect Around(const Rect& rect) const;
};

inline Rect RectAround(Vec2 centre, Vec2 size) {
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

/// What both cover; it has no area when they lie apart.
inline Rect Overlap(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min(), b.min());
  const Vec2 size = glm::max(glm::min(a.max(), b.max()) - min, 0.f);
  return {min.x, min.y, size.x, size.y};
}

// Places in a rectangle, for anchors, pivots and alignment.
inline const Vec2 kBottomLeft{0, 0}, kBottom{.5f, 0}, kBottomRight{1, 0};
inline const Vec2 kLeftSide{0, .5f}, kCentre{.5f, .5f}, kRightSide{1, .5f};
inline const Vec2 kTopLeft{0, 1}, kTop{.5f, 1}, kTopRight{1, 1};

/// The rectangle of an object on a canvas, in canvas units with y up. Its corners keep their offsets from two
/// anchors, which are fractions of the nearest widget above it; a new one fills that widget. The object's
/// `Transform` comes on top: its scale and its turn about z apply around the pivot, and its position is a
/// further offset. Nothing is cached, so every answer is current, also on an inactive object.
class Widget final : public Component {
 public:
  /// The object's widget, added if it has none.
  static Widget& Of(SceneObject& object);

  Vec2 anchorMin() const { return _anchorMin; }
  Vec2 anchorMax() const { return _anchorMax; }
  Vec2 pivot() const { return _pivot; }
  /// Of the pivot, from the same fraction of the anchors' box.
  Vec2 position() const { return _position; }
  /// How much larger it is than the anchors' box.
  Vec2 sizeDelta() const { return _sizeDelta; }
  /// Of the bottom left corner from `anchorMin`, and of the top right one from `anchorMax`.
  Vec2 offsetMin() const { return _position - _sizeDelta * _pivot; }
  Vec2 offsetMax() const { return offsetMin() + _sizeDelta; }

  Widget& SetAnchors(Vec2 min, Vec2 max);
  Widget& SetPivot(Vec2 pivot);
  Widget& SetPosition(Vec2 position);
  Widget& SetSizeDelta(Vec2 sizeDelta);
  Widget& SetOffsets(Vec2 min, Vec2 max);
  Widget& SetOffsetMin(Vec2 min) { return SetOffsets(min, offsetMax()); }
  Widget& SetOffsetMax(Vec2 max) { return SetOffsets(offsetMin(), max); }
  /// Whatever the anchors are.
  Widget& SetSize(Vec2 size) { return SetSizeDelta(_sizeDelta + size - this->size()); }

  /// Pins the same spot of the widget and of its parent together, whatever the pivot:
  /// `Pin(kTopRight, {-20, -20}, {120, 44})`.
  Widget& Pin(Vec2 spot, Vec2 offset, Vec2 size);
  /// Fills the parent but for a margin.
  Widget& Fill(Vec2 margin = {});
  /// For backdrops: also reaches over whatever the window has to the left and right of the canvas.
  Widget& SetBleeding(bool bleeding);

  Vec2 size() const { return rect().size(); }
  /// In its own space, whose origin is the pivot.
  Rect rect() const;
  /// From its own space to window pixels.
  Placement toWindow() const;
  /// In window pixels: bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> WorldCorners() const;
  Rect windowRect() const { return toWindow().Around(rect()); }

  // For those who walk down a tree, and know the parent's rectangle already.
  Rect RectWithin(const Rect& parent) const;
  Placement PlacementWithin(const Rect& parent) const;

 private:
  /// Null for a canvas, and for a widget with none above it.
  const Widget* parent() const;
  Rect parentRect() const;

  Vec2 _anchorMin{0, 0};
  Vec2 _anchorMax{1, 1};
  Vec2 _pivot = kCentre;
  Vec2 _position{0, 0};
  Vec2 _sizeDelta{0, 0};
  bool _bleeding = false;
};

/// A component that works on its object's rectangle.
template <class Base>
class OnWidget : public Base {
 public:
  Widget& widget() const { return Widget::Of(this->object()); }

 protected:
  void OnWake() override { widget(); }
};

}  // namespace engine::ui

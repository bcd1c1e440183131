#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A region of a `Picture`, known by the distance to its edge, which is negative inside. Y is up, and angles
/// are degrees anticlockwise from the right.
class Shape {
 public:
  /// The least and the most that a distance can be.
  struct Span {
    float low;
    float high;
  };

  /// A distance that changes no faster than the point does.
  Shape(Rect bounds, std::function<float(Vec2)> distance) : _bounds(bounds), _distance(std::move(distance)) {}
  /// One that may change up to `steepness` times as fast.
  Shape(Rect bounds, std::function<float(Vec2)> distance, float steepness);

  static Shape Circle(Vec2 centre, float radius);
  static Shape Ellipse(Vec2 centre, Vec2 radii);
  static Shape Box(Vec2 centre, Vec2 size, float cornerRadius = 0);
  static Shape Polygon(std::vector<Vec2> corners);
  /// Its first point is upward. With equal radii it is a regular polygon of twice as many corners.
  static Shape Star(Vec2 centre, int points, float outerRadius, float innerRadius);
  /// Strokes, with round ends and joints.
  static Shape Line(std::vector<Vec2> points, float width);
  static Shape Curve(Vec2 from, Vec2 control, Vec2 to, float width);
  static Shape Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width);

  /// Fatter, with rounded corners; thinner for a negative amount.
  Shape Grown(float amount) const;
  /// A band along its edge.
  Shape Outline(float width) const;
  Shape Moved(Vec2 offset) const;
  Shape Turned(float degrees, Vec2 about) const;
  Shape Scaled(float factor, Vec2 about) const;

  /// Union, intersection and difference.
  Shape operator|(const Shape& other) const;
  Shape operator&(const Shape& other) const;
  Shape operator-(const Shape& other) const;

  const Rect& bounds() const { return _bounds; }
  float DistanceTo(Vec2 point) const { return _distance(point); }
  /// Of every point within `reach` of this one, so that a picture can tell a block that lies wholly inside
  /// or outside from one that the edge crosses.
  Span DistancesAround(Vec2 point, float reach) const;

 private:
  /// Of the distances within a reach of a point.
  using SpanAround = std::function<Span(Vec2 point, float reach)>;

  Shape(Rect bounds, std::function<float(Vec2)> distance, SpanAround span)
      : _bounds(bounds), _distance(std::move(distance)), _span(std::move(span)) {}

  Rect _bounds;
  std::function<float(Vec2)> _distance;
  /// Null while the distance changes no faster than the point, as most shapes' and all made of them alone do.
  SpanAround _span;
};

}  // namespace engine

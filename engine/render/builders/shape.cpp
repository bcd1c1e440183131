/*
 * Describes flat shapes by functions that give the signed distance to their edge, and derives new
 * shapes from old ones by wrapping those functions. A shape also carries a bounding rectangle and,
 * where its distance can change faster than the point moves, a span function that limits the
 * distances near a point. Strokes are reduced to a path of straight pieces, whose plain distance
 * is then grown by half the width. The operators and transforms build a new shape with its own
 * copies of what they wrap, and give it a span function only if a source has one.
 */
#include "engine/render/builders/shape.h"

#include <limits>

namespace engine {
namespace {

constexpr int kCurveSegments = 20;
constexpr float kArcSegmentDegrees = 6;

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// Takes `heading` as the new X axis and its left-hand perpendicular as the new Y axis. Lengths are
// kept only if `heading` has length 1, as those from `Heading` do. With heading (0, 1), the point
// (1, 0) becomes (0, 1) and (0, 1) becomes (-1, 0).
Vec2 Rotated(Vec2 point, Vec2 heading) { return point.x * heading + point.y * Vec2(-heading.y, heading.x); }

Rect Between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

Rect Around(const std::vector<Vec2>& points) {
  // Starts from a real point, so that the origin is not drawn into the rectangle. Without points
  // the result is an empty rectangle at the origin.
  Vec2 low = points.empty() ? Vec2(0) : points.front();
  Vec2 high = low;
  for (const Vec2& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Between(low, high);
}

float SquaredDistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float squaredLength = glm::dot(along, along);
  // The dot product over the squared length says how far along the segment the point projects: for
  // (1, 3) on the segment (0, 0) to (4, 0) it is 4 / 16 = 0.25, so the nearest point is (1, 0) and
  // the result 9. Two equal ends would divide by zero, so they count as a single point.
  const Vec2 off =
      point - Lerp(from, to, squaredLength > 0 ? glm::dot(point - from, along) / squaredLength : 0);
  return glm::dot(off, off);
}

float DistanceToPath(Vec2 point, const std::vector<Vec2>& path) {
  // Left as it is by an empty path, which therefore seems very far from everything. Squares are
  // compared so that one root at the end is enough.
  float squared = std::numeric_limits<float>::max();
  // The first step pairs the first point with itself, so that a path of one point still has a
  // distance.
  for (std::size_t i = 0; i < path.size(); ++i)
    squared = std::min(squared, SquaredDistanceToSegment(point, path[i ? i - 1 : 0], path[i]));
  return std::sqrt(squared);
}

/// Whether a ray to the right crosses the closed path an odd number of times.
bool Encloses(const std::vector<Vec2>& path, Vec2 point) {
  bool inside = false;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec2 a = path[i - 1], b = path[i];
    // Comparing with `>` at both ends counts a corner at the point's own height consistently for
    // the two edges that share it. It also skips level edges, so the division never meets a zero
    // height. The last point of the path must repeat the first, or the closing edge is missed.
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
      inside = !inside;
  }
  return inside;
}

}  // namespace

// Widens the distance at the point by `steepness` times the reach, both ways: a distance of 10
// with steepness 2 and reach 3 gives 4 to 16.
Shape::Shape(Rect bounds, std::function<float(Vec2)> distance, float steepness)
    : Shape(bounds, distance, [distance, steepness](Vec2 p, float reach) {
        const float here = distance(p);
        return Span{here - steepness * reach, here + steepness * reach};
      }) {}

Shape Shape::Circle(Vec2 centre, float radius) {
  return {Between(centre - radius, centre + radius),
          [=](Vec2 p) { return glm::distance(p, centre) - radius; }};
}

Shape Shape::Ellipse(Vec2 centre, Vec2 radii) {
  // Exact at the edge, which is where it counts. It is (reach - 1) times a length between the two radii
  // that depends on the direction alone, which bounds it about any point, however long and thin it is.
  const float shorter = std::min(radii.x, radii.y), longer = std::max(radii.x, radii.y);
  return {Between(centre - radii, centre + radii),
          [=](Vec2 p) {
            const Vec2 scaled = (p - centre) / radii;
            const float reach = glm::length(scaled);
            // At the centre both parts of the fraction are zero, so the distance to the nearest
            // edge is given directly. With radii (4, 2), a point 8 to the right has reach 2 and
            // gets 2 * 1 / 0.5 = 4.
            return reach > 0 ? reach * (reach - 1) / glm::length(scaled / radii) : -shorter;
          },
          [=](Vec2 p, float around) {
            // Moving by `around` changes the reach by at most `around / shorter`, which happens
            // along the shorter radius.
            const float reach = glm::length((p - centre) / radii), spread = around / shorter;
            const float low = reach - spread - 1, high = reach + spread - 1;
            // Each end takes the radius that pushes it outward, which depends on its sign. At the
            // centre of radii (4, 2) with `around` 1, low is -1.5 and high -0.5, so the span is -6
            // to -1.
            return Span{low * (low < 0 ? longer : shorter), high * (high > 0 ? longer : shorter)};
          }};
}

Shape Shape::Box(Vec2 centre, Vec2 size, float cornerRadius) {
  const Vec2 half = size / 2.f;
  // A corner can be no rounder than half the shorter side: a 4 by 2 box asked for radius 5 gets 1.
  const float radius = std::min({cornerRadius, half.x, half.y});
  return {Between(centre - half, centre + half), [=](Vec2 p) {
            // Folds the point into one quadrant and measures from an inner box that is smaller by
            // the radius on each side. Taking the radius off the result then rounds the corners.
            const Vec2 beyond = glm::abs(p - centre) - half + radius;
            // The first term counts outside the inner box and the second inside it; one of them is
            // always zero. For half sizes (2, 1) and no radius, an offset of (5, 5) gives the
            // length of (3, 4), which is 5, and the centre gives -1.
            return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
          }};
}

Shape Shape::Polygon(std::vector<Vec2> corners) {
  // Closes the path, since both helpers walk from each point to the next and add no closing edge
  // themselves.
  if (!corners.empty()) corners.push_back(corners.front());
  // Must be taken before the corners are moved into the function below.
  const Rect bounds = Around(corners);
  return {bounds, [path = std::move(corners)](Vec2 p) {
            return Encloses(path, p) ? -DistanceToPath(p, path) : DistanceToPath(p, path);
          }};
}

Shape Shape::Star(Vec2 centre, int points, float outerRadius, float innerRadius) {
  std::vector<Vec2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    // Spaces outer and inner corners evenly, starting straight up: five points give steps of 36
    // degrees, at 90, 126, 162 and so on. With no points the loop does not run, so nothing is
    // divided by zero.
    const float degrees = 90 + 180 * static_cast<float>(i) / static_cast<float>(points);
    corners.push_back(centre + Heading(degrees) * (i % 2 == 0 ? outerRadius : innerRadius));
  }
  return Polygon(std::move(corners));
}

Shape Shape::Line(std::vector<Vec2> points, float width) {
  const Rect bounds = Around(points);
  // The distance to a bare path is never negative, so it has no inside until `Grown` takes off
  // half the width. With width 2, a point 0.5 from the path gets -0.5.
  return Shape(bounds, [path = std::move(points)](Vec2 p) { return DistanceToPath(p, path); })
      .Grown(width / 2);
}

Shape Shape::Curve(Vec2 from, Vec2 control, Vec2 to, float width) {
  std::vector<Vec2> points;
  for (int i = 0; i <= kCurveSegments; ++i) {
    const float t = static_cast<float>(i) / kCurveSegments;
    // Blending the two blends gives a quadratic curve: halfway along it is a quarter `from`, half
    // `control` and a quarter `to`. The control point itself is usually not on the curve.
    points.push_back(Lerp(Lerp(from, control, t), Lerp(control, to, t), t));
  }
  return Line(std::move(points), width);
}

Shape Shape::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width) {
  // The added one guarantees a segment even for equal angles and keeps each below the limit: 90
  // degrees give 16 segments of 5.625 degrees. The absolute value lets an arc run either way.
  const int segments = 1 + static_cast<int>(std::abs(toDegrees - fromDegrees) / kArcSegmentDegrees);
  std::vector<Vec2> points;
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    points.push_back(centre + Heading(Lerp(fromDegrees, toDegrees, t)) * radius);
  }
  return Line(std::move(points), width);
}

// Taking `amount` off every distance moves the edge outward by that much, and the span shifts with
// it.
Shape Shape::Grown(float amount) const {
  Shape grown(Between(_bounds.min() - amount, _bounds.max() + amount),
              [distance = _distance, amount](Vec2 p) { return distance(p) - amount; });
  if (_span) {
    grown._span = [inner = *this, amount](Vec2 p, float reach) {
      const Span span = inner.DistancesAround(p, reach);
      return Span{span.low - amount, span.high - amount};
    };
  }
  return grown;
}

Shape Shape::Outline(float width) const {
  Shape band(_bounds, [distance = _distance](Vec2 p) { return std::abs(distance(p)); });
  if (_span) {
    band._span = [inner = *this](Vec2 p, float reach) {
      const Span span = inner.DistancesAround(p, reach);
      // Folds the span as the distance is folded: -5 to -2 becomes 2 to 5, while -3 to 1 crosses
      // the edge and so becomes 0 to 3.
      if (span.low >= 0) return span;
      if (span.high <= 0) return Span{-span.high, -span.low};
      return Span{0, std::max(-span.low, span.high)};
    };
  }
  return band.Grown(width / 2);
}

Shape Shape::Moved(Vec2 offset) const {
  Shape moved(Between(_bounds.min() + offset, _bounds.max() + offset),
              [distance = _distance, offset](Vec2 p) { return distance(p - offset); });
  if (_span) {
    moved._span = [inner = *this, offset](Vec2 p, float reach) {
      return inner.DistancesAround(p - offset, reach);
    };
  }
  return moved;
}

Shape Shape::Turned(float degrees, Vec2 about) const {
  const Vec2 low = _bounds.min(), high = _bounds.max();
  std::vector<Vec2> corners{low, {low.x, high.y}, high, {high.x, low.y}};
  // The new bounds enclose the turned rectangle, not the shape itself, so they may be looser than
  // before.
  for (Vec2& corner : corners) corner = about + Rotated(corner - about, Heading(degrees));
  const Vec2 back = Heading(-degrees);
  Shape turned(Around(corners), [distance = _distance, about, back](Vec2 p) {
    return distance(about + Rotated(p - about, back));
  });
  if (_span) {
    turned._span = [inner = *this, about, back](Vec2 p, float reach) {
      // Turning keeps lengths, so the reach passes through unchanged.
      return inner.DistancesAround(about + Rotated(p - about, back), reach);
    };
  }
  return turned;
}

Shape Shape::Scaled(float factor, Vec2 about) const {
  // `Around` sorts the two corners again, because a negative factor swaps them. The factor must
  // not be zero, since points are divided by it.
  Shape scaled(Around({about + (_bounds.min() - about) * factor, about + (_bounds.max() - about) * factor}),
               [distance = _distance, factor, about](Vec2 p) {
                 return distance(about + (p - about) / factor) * std::abs(factor);
               });
  if (_span) {
    scaled._span = [inner = *this, factor, about](Vec2 p, float reach) {
      // The reach shrinks with the point and the distances grow back: with factor 2, a reach of 4
      // is asked as 2 and the answer is doubled.
      const Span span = inner.DistancesAround(about + (p - about) / factor, reach / std::abs(factor));
      return Span{span.low * std::abs(factor), span.high * std::abs(factor)};
    };
  }
  return scaled;
}

Shape Shape::operator|(const Shape& other) const {
  Shape both(Around({_bounds.min(), _bounds.max(), other._bounds.min(), other._bounds.max()}),
             [a = _distance, b = other._distance](Vec2 p) { return std::min(a(p), b(p)); });
  // One source with a span function is enough to need one here; `DistancesAround` supplies the
  // plain span for the other.
  if (_span || other._span) {
    both._span = [a = *this, b = other](Vec2 p, float reach) {
      const Span first = a.DistancesAround(p, reach), second = b.DistancesAround(p, reach);
      // The smaller of two distances lies between the smaller low and the smaller high: 1 to 5
      // with 3 to 4 gives 1 to 4.
      return Span{std::min(first.low, second.low), std::min(first.high, second.high)};
    };
  }
  return both;
}

Shape Shape::operator&(const Shape& other) const {
  Shape common(
      Between(glm::max(_bounds.min(), other._bounds.min()), glm::min(_bounds.max(), other._bounds.max())),
      [a = _distance, b = other._distance](Vec2 p) { return std::max(a(p), b(p)); });
  if (_span || other._span) {
    common._span = [a = *this, b = other](Vec2 p, float reach) {
      const Span first = a.DistancesAround(p, reach), second = b.DistancesAround(p, reach);
      return Span{std::max(first.low, second.low), std::max(first.high, second.high)};
    };
  }
  return common;
}

Shape Shape::operator-(const Shape& other) const {
  // Negating the other distance turns that shape inside out, so this is an intersection with its
  // outside. Taking away cannot enlarge a shape, so the bounds stay.
  Shape rest(_bounds, [a = _distance, b = other._distance](Vec2 p) { return std::max(a(p), -b(p)); });
  if (_span || other._span) {
    rest._span = [a = *this, b = other](Vec2 p, float reach) {
      const Span first = a.DistancesAround(p, reach), second = b.DistancesAround(p, reach);
      // Negation swaps the ends of the second span: -2 to 3 becomes -3 to 2.
      return Span{std::max(first.low, -second.high), std::max(first.high, -second.low)};
    };
  }
  return rest;
}

Shape::Span Shape::DistancesAround(Vec2 point, float reach) const {
  if (_span) return _span(point, reach);
  // Without a span function the distance is taken to change no faster than the point, so `reach`
  // itself is the margin.
  const float distance = _distance(point);
  return {distance - reach, distance + reach};
}

}  // namespace engine

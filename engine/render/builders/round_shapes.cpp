// The shapes of `MeshBuilder` that are swept about an axis or along a path.
#include "engine/render/builders/mesh_builder.h"

namespace engine {
namespace {

// A whole of zero gives 0, which covers a path or profile of a single point.
float Fraction(std::size_t part, std::size_t whole) {
  return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

/// The shortest turn from one unit vector to another.
Quat Turn(Vec3 from, Vec3 to) { return to == Vec3(0) ? kNoRotation : Quat(from, to); }

/// A level direction; the seam is at the back, and the front runs to the right when seen from -Z.
Vec3 Around(float fraction) { return {-std::sin(2 * kPi * fraction), 0, std::cos(2 * kPi * fraction)}; }

}  // namespace

MeshBuilder& MeshBuilder::RoundedBox(Vec3 centre, Vec3 size, float radius) {
  // At most half the shortest side, so that `core` is never negative: a size of (2, 1, 4) with a
  // radius of 0.8 gets 0.5, and a core of (0.5, 0, 1.5).
  radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
  const Vec3 core = size / 2.f - radius;
  const int steps = std::max(_sides / 6, 1);

  // A sphere, cut into eighths that are pulled apart; the first and last rows close the flat ends.
  std::vector<Ring> rings{{{0, -size.y / 2}, {0, -1}}};
  // Both arcs have a ring at latitude 0, one at each end of the upright sides, and the grid draws
  // those sides between them.
  AddArc(rings, {0, -core.y}, radius, {-90, 0}, steps);
  AddArc(rings, {0, core.y}, radius, {0, 90}, steps);
  rings.push_back({{0, size.y / 2}, {0, 1}});

  // Each quarter keeps both of its end columns, since the flat sides lie between one quarter's
  // last and the next one's first. One more column closes the loop: 12 sides give 2 steps, 3
  // columns a quarter and 13 in all.
  const std::size_t perQuarter = steps + 1;
  const std::size_t columns = 4 * perQuarter + 1;
  std::vector<Point> points;
  for (const Ring& ring : rings) {
    const bool closing = &ring == &rings.front() || &ring == &rings.back();
    for (std::size_t column = 0; column < columns; ++column) {
      // The extra last column wraps round to quarter 0, where the first one is.
      const auto quarter = static_cast<float>(column / perQuarter % 4);
      const Vec3 outward = Around((quarter + Fraction(column % perQuarter, steps)) / 4);
      // The direction halfway through a quarter has the signs of its corner in X and Z, and 0 in
      // Y, where the ring already gives the height. Closing rows gather at the middle of the flat
      // end.
      const Vec3 corner = closing ? Vec3(0) : glm::sign(Around((quarter + 0.5f) / 4)) * core;
      points.push_back({centre + corner + outward * ring.place.x + kUp * ring.place.y,
                        outward * ring.normal.x + kUp * ring.normal.y,
                        {Fraction(column, columns - 1), ring.place.y / size.y + 0.5f}});
    }
  }
  BeginShape();
  AddGrid(points, columns);
  return *this;
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii) {
  std::vector<Ring> rings;
  // From pole to pole is half a turn, so it takes half as many steps as there are sides.
  AddArc(rings, {0, 0}, 1, {-90, 90}, std::max(_sides / 2, 2));
  auto points = Revolve({}, rings, kUp);
  for (Point& point : points) {
    point.position = centre + point.position * radii;
    // Normals are divided where positions are multiplied, or they would lean the wrong way on a
    // stretched sphere. No radius may be zero.
    point.normal = Normalized(point.normal / radii);
  }
  return AddRevolved(points);
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
  // Radii of 2 and 1 at a distance of 2 give asin(0.5), so the arcs meet the side at 30 degrees.
  // The ratio is clamped for ends that lie inside one another, and a length of zero would divide
  // by zero.
  const float length = glm::distance(from, to);
  // The latitude at which the side touches both ends.
  const float touch =
      length > 0 ? glm::degrees(std::asin(std::clamp((fromRadius - toRadius) / length, -1.f, 1.f))) : 0;
  const int steps = std::max(_sides / 4, 1);
  std::vector<Ring> rings;
  AddArc(rings, {0, 0}, fromRadius, {-90, touch}, steps);
  // Starts at the angle where the first arc stopped, so both ends of the side have the same normal
  // and the shading runs on without an edge.
  AddArc(rings, {0, length}, toRadius, {touch, 90}, steps);
  return AddRevolved(Revolve(from, rings, to - from));
}

MeshBuilder& MeshBuilder::Cone(Vec3 base, Vec3 tip, float baseRadius, float tipRadius) {
  const Vec2 foot(baseRadius, 0), head(tipRadius, glm::distance(base, tip));
  // The points on the axis close the ends, and the doubled ones make the rims sharp. With a tip
  // radius of 0 the top closes to a point, and its flat triangles are dropped by `AddTriangle`.
  return Lathe(base, {{0, 0}, foot, foot, head, head, {0, head.y}}, tip - base);
}

MeshBuilder& MeshBuilder::Torus(Vec3 centre, float radius, float thickness, Vec3 axis) {
  std::vector<Ring> rings;
  // Begins and ends on the inside of the ring, going by way of the bottom, so the rows rise on the
  // outside as `AddGrid` expects.
  AddArc(rings, {radius, 0}, thickness, {-180, 180}, std::max(_sides / 2, 4));
  return AddRevolved(Revolve(centre, rings, axis));
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, Vec3 axis) {
  const auto heading = [](Vec2 from, Vec2 to) { return Vec2(Normalized(Vec3(to - from, 0))); };
  std::vector<Ring> rings;
  for (std::size_t i = 0; i < profile.size(); ++i) {
    // Sums the directions into and out of the point, for a normal between the two. A point and its
    // copy have no direction between them, so each keeps that of its own side, and the edge is
    // sharp.
    const Vec2 tangent = heading(profile[i ? i - 1 : 0], profile[i]) +
                         heading(profile[i], profile[std::min(i + 1, profile.size() - 1)]);
    // A quarter turn to the right: a profile going straight up, (0, 1), faces outward, (1, 0). One
    // listed from the top down would face inward.
    rings.push_back({profile[i], {tangent.y, -tangent.x}});
  }
  return AddRevolved(Revolve(base, rings, axis));
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float startRadius, float endRadius) {
  std::vector<Point> points;
  // Each ring turns as little as it can from the one before, so that the pipe does not twist.
  Quat frame = kNoRotation;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // Taken from the point before to the point after, or from the point itself at either end of
    // the path.
    const Vec3 tangent = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i ? i - 1 : 0]);
    // Normalised each time, so that rounding errors do not build up along a long path.
    frame = glm::normalize(Turn(frame * kUp, tangent) * frame);
    const float along = Fraction(i, path.size() - 1);
    const float radius = Lerp(startRadius, endRadius, along);

    std::vector<Ring> rings{{{radius, 0}, {1, 0}}};
    // The end caps are rings of no radius at the same height as the rim, facing back along the
    // path at the start and onward at the end.
    if (i == 0) rings.insert(rings.begin(), {{0, 0}, {0, -1}});
    if (i + 1 == path.size()) rings.push_back({{0, 0}, {0, 1}});
    // Revolved about the origin, then turned and moved to the path. The texture's height is
    // replaced by the way along the whole path, as each call sees only its own rings.
    for (const Point& point : Revolve({}, rings, kUp))
      points.push_back({path[i] + frame * point.position, frame * point.normal, {point.uv.x, along}});
  }
  return AddRevolved(points);
}

// Adds to the rings already there, so that arcs can be chained. Angles are latitudes: -90 is the
// bottom, 0 straight out and 90 the top; they must rise for the surface to face outward.
void MeshBuilder::AddArc(std::vector<Ring>& rings, Vec2 centre, float radius, Vec2 degrees, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float angle = glm::radians(Lerp(degrees.x, degrees.y, Fraction(i, steps)));
    const Vec2 outward(std::cos(angle), std::sin(angle));
    rings.push_back({centre + outward * radius, outward});
  }
}

std::vector<MeshBuilder::Point> MeshBuilder::Revolve(Vec3 base, const std::vector<Ring>& rings,
                                                     Vec3 axis) const {
  // Only the direction of `axis` counts, not its length; a zero axis leaves the shape upright.
  const Quat tilt = Turn(kUp, Normalized(axis));
  std::vector<Point> points;
  for (std::size_t row = 0; row < rings.size(); ++row) {
    const auto& [place, normal] = rings[row];
    // One column more than there are sides: the last lies on the first but has texture coordinate
    // 1 instead of 0.
    for (int column = 0; column <= _sides; ++column) {
      // The remainder gives the last column exactly the angle of the first, so rounding leaves no
      // crack at the seam.
      const Vec3 outward = Around(Fraction(column % _sides, _sides));
      points.push_back({base + tilt * (outward * place.x + kUp * place.y),
                        tilt * (outward * normal.x + kUp * normal.y),
                        {Fraction(column, _sides), Fraction(row, rings.size() - 1)}});
    }
  }
  return points;
}

MeshBuilder& MeshBuilder::AddRevolved(const std::vector<Point>& points) {
  BeginShape();
  // Must match the number of columns that `Revolve` makes for each ring.
  AddGrid(points, _sides + 1);
  return *this;
}

}  // namespace engine

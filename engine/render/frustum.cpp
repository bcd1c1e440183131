#include "engine/render/frustum.h"

#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"

namespace engine {
namespace {

/// How far towards the sun, from what is seen, something may stand and still throw its shadow.
constexpr float kLongestShadow = 25;
/// The far end of the shadow map covers this many times the width that its near end does.
constexpr float kWarp = 4;

}  // namespace

Frustum::Frustum(const Mat4& worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
             rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
  return std::ranges::all_of(_planes, [&](const Vec4& plane) {
    return glm::dot(plane, Vec4(bounds.centre, 1)) + glm::dot(glm::abs(Vec3(plane)), bounds.extent) >= 0;
  });
}

float ShareUnderFloors(const DrawList& list, float nearClip) {
  constexpr float kBand = 1.f / 64;
  const View& view = list.view();
  std::vector<Bounds> floors;
  for (const DrawList::Item& item : list.items()) {
    if (item.role == Renderer::Role::Floor && item.bounds.centre.y < view.position.y)
      floors.push_back(item.bounds);
  }

  const auto meets = [&](const Bounds& floor, Vec2 point) {
    const Vec3 gaze = view.Gaze(point * 2.f - 1.f);
    if (gaze.y >= 0) return false;
    const float ahead = (floor.centre.y - view.position.y) / gaze.y;
    const Vec3 off = glm::abs(view.position + gaze * ahead - floor.centre);
    return ahead > nearClip && off.x < floor.extent.x && off.z < floor.extent.z;
  };
  // A floor is convex, so it covers a band of the view if it covers the band's corners.
  float share = 0;
  const auto coversNextBand = [&](const Bounds& floor) {
    return meets(floor, {0, share}) && meets(floor, {1, share}) && meets(floor, {0, share + kBand}) &&
           meets(floor, {1, share + kBand});
  };
  while (share < 1 && std::ranges::any_of(floors, coversNextBand)) share += kBand;
  return share;
}

Mat4 ShadowProjection(const Camera& camera, Vec3 sunlight, float distance) {
  const Vec3 eye = camera.ViewportToWorld({0.5f, 0.5f, 0});
  const Vec3 gaze = camera.ViewportToWorld({0.5f, 0.5f, 1}) - eye;
  // Seen from the sun, with the camera looking up the Y axis.
  const bool sunInLine = glm::length(glm::cross(sunlight, gaze)) < 0.01f;
  const Vec3 ahead = sunInLine ? camera.ViewportToWorld({0.5f, 1, 1}) - eye : gaze;
  const Mat4 toSun = glm::translate(glm::lookAtLH(Vec3(0), sunlight, ahead), -eye);

  std::vector<Vec4> corners;
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    for (const float depth : {camera.nearClip, distance}) {
      corners.push_back(toSun * Vec4(camera.ViewportToWorld({corner, depth}), 1));
      corners.push_back(corners.back() - Vec4(0, 0, kLongestShadow, 0));
    }
  }

  // Dividing by a W that grows along Y shrinks what is far, and keeps each ray of light on one texel.
  const auto [nearest, farthest] =
      std::ranges::minmax(corners, {}, [](const Vec4& corner) { return corner.y; });
  Mat4 warp(1);
  warp[1].w = (kWarp - 1) / (farthest.y - nearest.y);
  warp[3].w = 1 - nearest.y * warp[1].w;

  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high = -low;
  for (const Vec4& corner : corners) {
    const Vec4 warped = warp * corner;
    low = glm::min(low, Vec3(warped) / warped.w);
    high = glm::max(high, Vec3(warped) / warped.w);
  }
  return glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * warp * toSun;
}

}  // namespace engine

/*
 * Derives the view and projection matrices from the object's pose and the lens settings, and
 * converts points between the world, the viewport and the window. The conversions and the
 * projection share one measure, half the visible size at a given distance, so they agree on what
 * fills the view.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/host/host.h"
#include "engine/render/gl/view_painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/stage.h"
#include "engine/scene/scene_object.h"

namespace engine {

Camera* Camera::Main() {
  for (Camera* camera : PerEngine<Stage>().cameras) {
    if (!camera->target) return camera;
  }
  return nullptr;
}

void Camera::Render() {
  if (target && CurrentHost().drawing()) PerEngine<gl::ViewPainter>().Paint(*this);
}

IVec2 Camera::pixelSize() const { return target ? target->size() : CurrentHost().windowSize(); }

Vec2 Camera::HalfViewAt(float distance) const {
  const Vec2 size = pixelSize();
  // An orthographic view has the same size at every distance. In perspective, 60 degrees at
  // distance 10 give 10 * tan(30°), about 5.77.
  const float halfHeight =
      orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  return {halfHeight * size.x / size.y, halfHeight};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 seen = viewMatrix() * Vec4(point, 1);
  // In perspective the view has no size at the eye's own depth, so dividing by it is avoided and
  // the middle of the view is given.
  const bool besideTheEye = !orthographic && seen.z == 0;
  return {besideTheEye ? Vec2(0.5f) : Vec2(seen) / HalfViewAt(seen.z) / 2.f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 viewport = WorldToViewport(point);
  return {ViewportToScreen(viewport), viewport.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  return glm::inverse(viewMatrix()) *
         Vec4((Vec2(viewport) * 2.f - 1.f) * HalfViewAt(viewport.z), viewport.z, 1);
}

Mat4 Camera::viewMatrix() const {
  const Mat4 pose = transform().drawnMatrix();
  const Vec3 eye = pose[3];
  // Built about the origin, because a direction added to a distant eye loses its precision.
  return glm::translate(glm::lookAtLH(Vec3(0), Vec3(pose[2]), Vec3(pose[1])), -eye);
}

Mat4 Camera::projectionMatrix() const {
  // In perspective `nearClip` must be above zero, because the aspect ratio is taken from this
  // size.
  const Vec2 half = HalfViewAt(nearClip);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                      : glm::perspectiveLH_NO(glm::radians(fieldOfView), half.x / half.y, nearClip, farClip);
}

}  // namespace engine

#include "foundation/util/scene/transform_utils.h"

#include "engine/core/random.h"

namespace Velkor::Tools::Extensions {
namespace {

using engine::Transform;
using engine::Vec2;
using engine::Vec3;

Vec3 Merged(Vec3 current, Vec3 given) { return glm::mix(given, current, glm::isnan(given)); }

}  // namespace

Vec2 Rescaled(Vec2 size, Vec2 target, RESCALE_MODE fit) {
  // The side that decides is taken as given: size * (target / size) may round to just under it.
  const Vec2 factors = target / size;
  const bool widthDecides = (factors.x > factors.y) == (fit == RESCALE_MODE::COVER);
  return widthDecides ? Vec2(target.x, size.y * target.x / size.x)
                      : Vec2(size.x * target.y / size.y, target.y);
}

void TransformUtils::Reset(Transform& t) {
  t.SetPosition(Vec3(0)).SetRotation(engine::kNoRotation).SetLocalScale(Vec3(1));
}

void TransformUtils::ApplyFrom(Transform& dst, const Transform& src) {
  dst.SetPosition(src.position()).SetRotation(src.rotation()).SetLocalScale(src.localScale());
}

void TransformUtils::SetPosition(Transform& t, float x, float y, float z) {
  t.SetPosition(Merged(t.position(), {x, y, z}));
}

void TransformUtils::SetLocalPosition(Transform& t, float x, float y, float z) {
  t.SetLocalPosition(Merged(t.localPosition(), {x, y, z}));
}

void TransformUtils::SetRotation(Transform& t, float x, float y, float z) {
  t.SetRotation(ToQuaternion(Merged(ToVector(t.rotation()), {x, y, z})));
}

void TransformUtils::SetLocalRotation(Transform& t, float x, float y, float z) {
  t.SetLocalRotation(ToQuaternion(Merged(ToVector(t.localRotation()), {x, y, z})));
}

void TransformUtils::SetScale(Transform& t, float x, float y, float z) {
  t.SetLocalScale(Merged(t.localScale(), {x, y, z}));
}

void TransformUtils::Rescale(engine::ui::Widget& widget, float width, float height, RESCALE_MODE fit) {
  const Vec2 size = widget.size();
  if (size.x > 0 && size.y > 0) widget.SetSize(Rescaled(size, {width, height}, fit));
}

void TransformUtils::ForAllChildren(const engine::SceneObject& go,
                                    const std::function<void(engine::SceneObject&)>& action) {
  for (const auto& child : go.Children()) {
    if (child) action(*child);
  }
}

float TransformUtils::ToAngle(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

Vec3 TransformUtils::RandomPointInside(Vec3 bounds) {
  Vec3 point;
  for (int axis = 0; axis < 3; ++axis)
    point[axis] = engine::Random::Range(-bounds[axis] / 2, bounds[axis] / 2);
  return point;
}

}  // namespace Velkor::Tools::Extensions

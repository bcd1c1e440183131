/*
 * Stores each pose relative to the parent and derives the world matrix only when it is read. A
 * setter that changes something marks the branch stale through `MarkMoved`, and `worldMatrix`
 * rebuilds what it needs, parents first. Interpolated transforms also keep the pose from before
 * the last physics step, which `BeginPhysicsStep` records and `drawnMatrix` blends with the
 * current one.
 */
#include "engine/scene/transform.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

struct Interpolated {
  std::vector<Transform*> transforms;
};

/// The rotation as seen through a parent whose scale flips some axes. It is its own inverse.
Quat Mirrored(Quat rotation, Vec3 scale) {
  const Vec3 sign(scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1);
  // With only x flipped, a turn about x stays, and turns about y and z reverse. A scale of 0
  // counts as not flipped.
  return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z,
          rotation.z * sign.x * sign.y};
}

}  // namespace

// The interpolation list holds plain pointers, so a dying transform must leave it.
Transform::~Transform() { SetInterpolated(false); }

const Transform* Transform::parent() const {
  return _object._parent ? &_object._parent->_transform : nullptr;
}

Transform& Transform::SetLocalPosition(Vec3 position) {
  // Comes before the equality test: writing the current position outside a step must still end the
  // glide towards it.
  if (_interpolated && !Time::inPhysicsStep()) _positionBeforeStep = position;
  if (position == _position) return *this;
  _position = position;
  MarkMoved();
  return *this;
}

Transform& Transform::SetLocalRotation(Quat rotation) {
  if (_interpolated && !Time::inPhysicsStep()) _rotationBeforeStep = rotation;
  if (rotation == _rotation) return *this;
  _rotation = rotation;
  MarkMoved();
  return *this;
}

Transform& Transform::SetLocalScale(Vec3 scale) {
  if (scale == _scale) return *this;
  _scale = scale;
  MarkMoved();
  return *this;
}

Quat Transform::rotation() const {
  Quat rotation = _rotation;
  for (const Transform* above = parent(); above; above = above->parent()) {
    rotation = above->_rotation * Mirrored(rotation, above->_scale);
  }
  return rotation;
}

Vec3 Transform::scale() const { return parent() ? parent()->scale() * _scale : _scale; }

Transform& Transform::SetPosition(Vec3 position) {
  return SetLocalPosition(parent() ? parent()->ToLocal(position) : position);
}

Transform& Transform::SetRotation(Quat rotation) {
  if (!parent()) return SetLocalRotation(rotation);
  // The mirrors of the levels above combine into one, with the signs of their multiplied scales.
  // `rotation` applies the parent's rotation last, so it is taken off first here.
  return SetLocalRotation(Mirrored(glm::conjugate(parent()->rotation()) * rotation, parent()->scale()));
}

const Mat4& Transform::worldMatrix() const {
  if (_worldIsStale) {
    const Mat4 local = Compose(_position, _rotation, _scale);
    _world = parent() ? parent()->worldMatrix() * local : local;
    _worldIsStale = false;
  }
  return _world;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
  // Undoes each level from the root down: without rotation, at position 10 and scale 2, 14 becomes
  // 4, then 2. An axis of zero scale gives 0 instead of a division by zero.
  const Vec3 inParent = parent() ? parent()->ToLocal(worldPoint) : worldPoint;
  Vec3 local = glm::conjugate(_rotation) * (inParent - _position);
  for (int axis = 0; axis < 3; ++axis) local[axis] = _scale[axis] == 0 ? 0 : local[axis] / _scale[axis];
  return local;
}

void Transform::MarkMoved() {
  // Reading a pose refreshes all that lie above it, so everything under a stale one is stale already.
  if (_worldIsStale) return;
  // Set before the hooks run, so `OnMoved` can read the new pose. Further moves before the next
  // read call no hook.
  _worldIsStale = true;
  for (const auto& component : _object._components) {
    if (component->running()) component->OnMoved();
  }
  for (const auto& child : _object._children) child->_transform.MarkMoved();
}

void Transform::SetInterpolated(bool interpolated) {
  if (interpolated == _interpolated) return;
  _interpolated = interpolated;
  auto& transforms = PerEngine<Interpolated>().transforms;
  if (interpolated) {
    transforms.push_back(this);
    SkipInterpolation();
  } else {
    std::erase(transforms, this);
  }
}

void Transform::SkipInterpolation() {
  _positionBeforeStep = _position;
  _rotationBeforeStep = _rotation;
}

void Transform::BeginPhysicsStep() {
  for (Transform* transform : PerEngine<Interpolated>().transforms) transform->SkipInterpolation();
}

bool Transform::FollowsInterpolated() const {
  return _interpolated || (parent() && parent()->FollowsInterpolated());
}

Mat4 Transform::drawnMatrix() const {
  if (!FollowsInterpolated()) return worldMatrix();
  const float t = Time::stepFraction();
  // Between 0 and 1 with `t` at 0.25, it is drawn at 0.25. The scale is not blended.
  const Mat4 local = _interpolated ? Compose(Lerp(_positionBeforeStep, _position, t),
                                             Lerp(_rotationBeforeStep, _rotation, t), _scale)
                                   : Compose(_position, _rotation, _scale);
  return parent() ? parent()->drawnMatrix() * local : local;
}

}  // namespace engine

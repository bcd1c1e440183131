#pragma once

#include "engine/core/math.h"

namespace engine {

class SceneObject;

/// Where a scene object is, relative to its parent and to the world. It is part of its object: to keep hold
/// of one, keep a `Ref<SceneObject>`.
class Transform {
 public:
  explicit Transform(SceneObject& object) : _object(object) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  ~Transform();

  SceneObject& object() const { return _object; }

  Vec3 localPosition() const { return _position; }
  Quat localRotation() const { return _rotation; }
  Vec3 localScale() const { return _scale; }
  Transform& SetLocalPosition(Vec3 position);
  Transform& SetLocalRotation(Quat rotation);
  Transform& SetLocalScale(Vec3 scale);

  Vec3 position() const { return worldMatrix()[3]; }
  /// Under a mirrored parent, the mirror image of the rotation.
  Quat rotation() const;
  /// The product of the scales up the tree, signs included.
  Vec3 scale() const;
  Transform& SetPosition(Vec3 position);
  Transform& SetRotation(Quat rotation);
  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - position(), up)); }

  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }

  const Mat4& worldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return worldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  /// For what moves in physics steps: it is then drawn between its last two poses, and its children with it.
  /// A pose written outside a step is a jump, not a glide.
  void SetInterpolated(bool interpolated);
  /// Makes a move within a physics step, such as a respawn, a jump too.
  void SkipInterpolation();
  /// The world matrix to draw with.
  Mat4 drawnMatrix() const;

 private:
  friend class Engine;
  friend class SceneObject;

  static void BeginPhysicsStep();

  const Transform* parent() const;
  bool FollowsInterpolated() const;
  void MarkMoved();

  SceneObject& _object;
  Vec3 _position{0};
  Quat _rotation = kNoRotation;
  Vec3 _scale{1};
  Vec3 _positionBeforeStep{0};
  Quat _rotationBeforeStep = kNoRotation;
  mutable Mat4 _world{1};
  mutable bool _worldIsStale = true;
  bool _interpolated = false;
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

class Solid;

/// A volume in the world.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Box;
  /// Half the extent along each of its own axes. A capsule's long axis is Y.
  Vec3 halfSize{0};

  bool operator==(const ColliderShape&) const = default;
};

/// Gives its object a volume, which rays hit and which stops bodies. It follows the object's pose and scale,
/// mirrored too; with a `RigidBody` on the same object, it is that body's volume.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  /// In the object's own space.
  Vec3 centre() const { return _centre; }
  Collider& SetCentre(Vec3 centre);

  /// A trigger stops nothing: it reports the bodies that enter it, however fast they are.
  bool trigger() const { return _trigger; }
  Collider& SetTrigger(bool trigger);

  /// The volume under a scale that is nowhere negative.
  virtual ColliderShape ShapeAt(Vec3 scale) const = 0;

 protected:
  void Changed();

 private:
  friend class RigidBody;

  void OnEnabled() final;
  void OnDisabled() final;
  void OnMoved() final { Changed(); }

  std::unique_ptr<Solid> _solid;
  Vec3 _centre{0};
  bool _trigger = false;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1)) : _size(size) {}

  Vec3 size() const { return _size; }
  ColliderShape ShapeAt(Vec3 scale) const override;

 private:
  Vec3 _size;
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f) : _radius(radius) {}

  float radius() const { return _radius; }
  ColliderShape ShapeAt(Vec3 scale) const override;

 private:
  float _radius;
};

/// Lies along its object's Y axis. The height includes both caps.
class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2) : _radius(radius), _height(height) {}

  float radius() const { return _radius; }
  float height() const { return _height; }
  void Resize(float radius, float height);
  ColliderShape ShapeAt(Vec3 scale) const override;

 private:
  float _radius;
  float _height;
};

}  // namespace engine

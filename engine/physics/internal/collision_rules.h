#pragma once

#include <array>

#include "engine/physics/internal/solid.h"
#include "engine/scene/layers.h"

namespace engine {

/// Tells Bullet which solids stop each other, and in which direction. Layers are read when asked for, so an
/// object may change its own at any time.
class CollisionRules final : public btCollisionDispatcher {
 public:
  explicit CollisionRules(btCollisionConfiguration& configuration);

  void SetLayersCollide(int a, int b, bool collide);
  bool LayersCollide(const Solid& a, const Solid& b) const {
    return !(_ignored[a.layer()] & MaskOf(b.layer()));
  }

  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return needsResponse(a, b);
  }
  bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;

 private:
  std::array<LayerMask, kLayerCount> _ignored{};
};

}  // namespace engine

#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace engine
namespace game {
class PlayerBehaviour;
}

namespace content {

/// Fades a bot while it is right in front of the camera, or between the camera and the player. After
/// the finish, where they all stand still, those that would crowd the player go altogether.
class SeeThrough final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<game::PlayerBehaviour> _bot, _player;

 private:
  void OnFirstFrame() override;
  void OnAfterFrame() override;
  float WantedOpacity() const;
  void TurnGlassy();
  void TurnSolid();

  float _opacity = 1;
  /// The skin that wears blended copies of its materials, if one does, and those materials.
  engine::Ref<engine::SkinnedMeshRenderer> _glassy;
  std::vector<std::shared_ptr<engine::Material>> _solidMaterials;
};

}  // namespace content

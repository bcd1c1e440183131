#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/behaviour.h"
#include "foundation/tasks/sequence.h"

namespace game {

/// For developers: what sequences do. One logs its two actions five seconds apart, one counts ten frames,
/// and a third, which starts itself again each frame, fades the material of the renderer on this object
/// until it is clear.
class SequenceTest final : public engine::Behaviour {
 public:
  /// The material's alpha, which the fade lowers by a tenth each frame.
  float f = 1;

  void Fade();

 private:
  void OnFirstFrame() override;
  void OnDestroyed() override;

  void LogFirstAction() const;
  void FadeStep();

  engine::Ref<engine::MeshRenderer> _renderer;
  Velkor::Sequence _actions, _counting, _fade;
};

}  // namespace game

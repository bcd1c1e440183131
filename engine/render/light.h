#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

/// The sun, shining along its object's Z axis, and the light of the sky and the ground that goes with it.
/// The first running one lights the main camera's view. Where there is none, and in views that are drawn into
/// a target, one with these defaults shines from behind the world's left shoulder.
class Light final : public Component {
 public:
  struct Colors {
    Color sun{0.46f, 0.42f, 0.32f};
    /// On what faces up, and on what faces down.
    Color sky{0.66f, 0.69f, 0.8f};
    Color ground{0.56f, 0.52f, 0.62f};
  };

  Colors colors;
  bool shadows = true;
  /// How far ahead of the camera shadows reach.
  float shadowDistance = 36;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine

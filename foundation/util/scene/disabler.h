#pragma once

#include "engine/scene/scene_object.h"

namespace Velkor::Tools::Scenix {

/// Removes its object on the platforms where it must not show. This build follows the Android flag.
class Disabler final : public engine::Component {
 public:
  // Set by the scene.
  bool showOnIOS = false;
  bool showOnAndroid = false;
  bool showOnWebGL = false;

  void perform(bool show) {
    if (!show) object().Destroy();
  }

 private:
  void OnWake() override { perform(showOnAndroid); }
};

}  // namespace Velkor::Tools::Scenix

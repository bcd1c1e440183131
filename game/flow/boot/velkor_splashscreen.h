#pragma once

#include "engine/scene/component.h"

namespace Velkor::Orvan::SplashScreen {

/// The maker's splash, whose presentation decides when to go on.
class VelkorSplashscreen final : public engine::Component {
 public:
  /// Loads the next scene once, however often it is called.
  void SkipScene();

 private:
  void OnWake() override;

  bool _leaving = false;
};

}  // namespace Velkor::Orvan::SplashScreen

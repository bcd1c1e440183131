#pragma once

#include <cmath>

#include "engine/host/host.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"

namespace Velkor::Tools::Class {

/// Makes a drag begin after the same distance on the glass, however dense the screen.
class AdaptDpiDragThreshold final : public engine::Component {
 public:
  // Set by the scene.
  int referenceDpi = 100;
  float referencePixelDrag = 8;

  void UpdatePixelDrag(float screenDpi) const {
    const float pixels = referencePixelDrag * screenDpi / static_cast<float>(referenceDpi);
    engine::ui::EventSystem::Current().SetDragThreshold(static_cast<int>(std::lrint(pixels)));
  }

 private:
  void OnWake() override { UpdatePixelDrag(engine::CurrentHost().device().dotsPerInch); }
};

}  // namespace Velkor::Tools::Class

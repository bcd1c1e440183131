#pragma once

#include "engine/scene/behaviour.h"

namespace engine::ui {
class Label;
}

namespace engine::console {

/// Shows the frames drawn in each second of real time.
class FrameRateCounter final : public Behaviour {
 public:
  // Set by the scene.
  Ref<ui::Label> label;

 private:
  void OnEnabled() override { StartCounting(); }
  void OnFrame() override;
  void StartCounting();

  double _since = 0;
  int _frames = 0;
};

}  // namespace engine::console

#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace game {

/// Loads the next scene behind a smoothed progress bar, and lets it in once the bar is full.
class LoadingScene final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Slider> _sliderLoading;
  engine::Ref<engine::ui::Label> _txtLoading;

 private:
  void OnWake() override;
  void OnFirstFrame() override { StartTask(LoadScene()); }
  engine::Task LoadScene();
};

}  // namespace game

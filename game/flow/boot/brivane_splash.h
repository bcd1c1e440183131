#pragma once

#include "engine/scene/behaviour.h"

namespace game {

/// The first scene: shows the brand for two seconds.
class BrivaneSplash final : public engine::Behaviour {
 public:
  static constexpr float kSeconds = 2;

  void ShowNextScene();

 private:
  void OnWake() override;
  void OnFirstFrame() override;
};

}  // namespace game

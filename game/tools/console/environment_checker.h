#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
}

namespace game {

/// On the root of the overlay that warns of the staging backend.
class EnvironmentCheckerBehaviour final : public engine::Behaviour {
 public:
  // Set by the scene.
  /// Answers to "Show" and "Close".
  engine::Ref<engine::Animator> animator;

  engine::Task ShowShortly();
  void OnClose();

 private:
  engine::Task Close();
};

class EnvironmentChecker {
 public:
  /// Of the overlay's `engine::Template`.
  static constexpr const char* kResourcePath = "EnvironmentChecker/EnvironmentCheckHolder";

  /// At start-up: shows the overlay if the build talks to the staging backend.
  static void CheckEnv();
  /// Empty while there is no overlay.
  static engine::Ref<EnvironmentCheckerBehaviour>& environmentCheckerBehaviour();
};

}  // namespace game

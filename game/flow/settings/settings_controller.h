#pragma once

#include "engine/animation/animator.h"

namespace game {

/// The settings panel, and the saved sound and haptic switches. Both are on in a new install.
class SettingsController : public engine::Component {
 public:
  // Set by the scene.
  /// Shows the panel while its bool "status" is set.
  engine::Ref<engine::Animator> settingsAnimator;

  virtual void ToggleSettings();

  bool IsSoundEnabled() const;
  void ToggleSound();
  bool IsHapticEnabled() const;
  void ToggleHaptic();

 private:
  void OnEnabled() override { settingsAnimator->Rebind(); }
};

}  // namespace game

#pragma once

#include <memory>
#include <string>

#include "engine/ui/image.h"
#include "game/flow/settings/settings_controller.h"

namespace game {

/// A switch of the settings panel. It shows, applies and reports its setting when it is enabled and after
/// each click, so it must be active when the scene starts.
class SettingToggle : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<SettingsController> settingsController;
  engine::Ref<engine::ui::Image> image;
  std::shared_ptr<engine::Sprite> on, off;

  void OnClick();

 protected:
  /// `subject` names the setting to analytics.
  explicit SettingToggle(std::string subject) : _subject(std::move(subject)) {}

 private:
  virtual bool IsOn() const = 0;
  virtual void Flip() = 0;
  virtual void Apply(bool isOn) = 0;

  void OnEnabled() override;
  void Redraw();
  void Report() const;

  std::string _subject;
};

class UIFlowSoundToggle final : public SettingToggle {
 public:
  UIFlowSoundToggle() : SettingToggle("sound") {}

 private:
  bool IsOn() const override { return settingsController->IsSoundEnabled(); }
  void Flip() override { settingsController->ToggleSound(); }
  void Apply(bool isOn) override;
};

class UIFlowHapticToggle final : public SettingToggle {
 public:
  UIFlowHapticToggle() : SettingToggle("haptic") {}

 private:
  bool IsOn() const override { return settingsController->IsHapticEnabled(); }
  void Flip() override { settingsController->ToggleHaptic(); }
  void Apply(bool isOn) override;
};

}  // namespace game

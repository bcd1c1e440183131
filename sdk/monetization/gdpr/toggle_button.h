#pragma once

#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "sdk/monetization/gdpr/consent.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace sdk {

/// A switch that stands for one consent. Its button calls `SwitchStatus`.
class ToggleButton final : public engine::Behaviour {
 public:
  using CONSENT_TARGET = Velkor::Services::ExternalServices::GDPR::CONSENT_TARGET;

  // Set by the scene.
  bool IsEnabled = false;
  CONSENT_TARGET id = CONSENT_TARGET::ANALYTICS;
  /// When empty, the label keeps the text that it has.
  std::string Text;
  engine::Ref<engine::ui::Image> Image;
  engine::Ref<engine::ui::Label> Label;
  std::shared_ptr<engine::Sprite> EnabledTexture;
  std::shared_ptr<engine::Sprite> DisabledTexture;

  /// After `SwitchStatus` only.
  engine::Event<bool> OnChangedValue;

  void SetStatus(bool status);
  void SetText(std::string text);
  void SwitchStatus();

 private:
  void OnFirstFrame() override;
};

}  // namespace sdk

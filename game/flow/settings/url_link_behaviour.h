#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

namespace game {

/// A label that shows a web address and opens it in the system's browser.
class URLLinkBehaviour final : public engine::Behaviour {
 public:
  // Set by the scene.
  std::string url;
  engine::Ref<engine::ui::Label> Label;

  void SetText(std::string text) { Label->SetText(std::move(text)); }
  /// Anything but a web address is refused with an error.
  void GoToUrl();

 private:
  void OnFirstFrame() override;
};

}  // namespace game

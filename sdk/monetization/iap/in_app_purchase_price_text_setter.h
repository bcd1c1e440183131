#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

namespace sdk {

/// Has the label on its object show a product's price: with no store, a fixed text.
class InAppPurchasePriceTextSetter final : public engine::Behaviour {
 public:
  // Set by the scene.
  std::string inAppBundle;

  void SetText(std::string str) {
    if (auto* label = object().Get<engine::ui::Label>()) label->SetText(std::move(str));
  }

 private:
  void OnWake() override { SetText("DK_IAP Disabled"); }
};

}  // namespace sdk

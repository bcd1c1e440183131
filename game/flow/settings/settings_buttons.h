#pragma once

#include "engine/scene/component.h"

namespace game {

/// Has the button on its object open the consent pages.
class UIFlowGDPRButton final : public engine::Component {
 private:
  void OnWake() override;
};

/// Marks the button that restores purchases. This edition sells nothing, so it has nothing to do.
class UIFlowRestorePurchasesButton final : public engine::Component {};

}  // namespace game

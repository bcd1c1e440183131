#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

namespace game {

/// Shows the wallet's balance for as long as it is enabled.
class CurrencyCounterBehaviour final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Label> counterText;

  void UpdateUI(int money);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAfterFrame() override;
  engine::Task JoinWallet();

  bool _rebuildLayout = false;
};

}  // namespace game

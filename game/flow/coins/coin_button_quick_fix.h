#pragma once

#include "engine/animation/animator.h"
#include "game/flow/coins_controller.h"

namespace game {

/// Tells a coin button's animator, each time it is enabled, whether the wallet can pay for a daily try.
class CoinButtonQuickFix final : public engine::Component {
 public:
  // Set by the scene.
  /// The object's own when there is none.
  engine::Ref<engine::Animator> _animator;

 private:
  void OnEnabled() override {
    if (!_animator) _animator = object().Require<engine::Animator>();
    const auto* wallet = CoinsController::Instance();
    _animator->SetTrigger(wallet && wallet->IsEnoughToBuyDailyTry() ? "Normal" : "Disabled");
  }
};

}  // namespace game

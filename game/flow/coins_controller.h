#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "kits/game_link.h"

namespace game {

class CurrencyCounterBehaviour;

/// The game's wallet. Every change is saved at once and shown on the counters.
class CoinsController final : public engine::Behaviour, public kits::CoinWallet {
 public:
  /// The first wallet that woke and still lives; null when there is none.
  static CoinsController* Instance();

  // Set by the scene.
  int _dailyTryPrice = 500;

  /// Reads the saved balance.
  void Init();

  int GetCurrentCoins() const override { return _currentCoins; }
  /// A negative amount pays. The caller checks the balance first.
  void AddCoins(int coinToAdd) override;
  void DebugAddLotOfCoins() { AddCoins(99999); }

  int GetDailyPrice() const { return _dailyTryPrice; }
  bool IsEnoughToBuyDailyTry() const { return _currentCoins >= _dailyTryPrice; }
  void BuyDailyTry() { AddCoins(-_dailyTryPrice); }

  void AddCounter(engine::Ref<CurrencyCounterBehaviour> counter);
  void RemoveCounter(engine::Ref<CurrencyCounterBehaviour> counter);

 private:
  void OnWake() override;

  int _currentCoins = 0;
  std::vector<engine::Ref<CurrencyCounterBehaviour>> _counterBehaviours;
};

}  // namespace game

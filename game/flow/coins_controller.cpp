/*
 * Keeps the coin balance between the saved value and the counters on screen. The first wallet to
 * wake registers itself and loads the balance; each change is then clamped to the range of int,
 * saved and sent to the counters, in that order.
 */
#include "game/flow/coins_controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/engine.h"
#include "foundation/cache/data_cache.h"
#include "game/flow/coins/currency_counter_behaviour.h"

namespace game {
namespace {

constexpr const char* kCoinsKey = "SaveCurrentCoins";

// Adds in 64 bits, because overflow of a signed int is undefined: 2147483000 + 99999 gives
// 2147483647.
int SaturatedSum(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

CoinsController* CoinsController::Instance() {
  return engine::PerEngine<engine::Ref<CoinsController>>().get();
}

void CoinsController::OnWake() {
  // A later wallet leaves the registered one in place and does not load the balance here.
  if (Instance()) return;
  engine::PerEngine<engine::Ref<CoinsController>>() = this;
  kits::GameLink::SetWallet(*this);
  Init();
}

void CoinsController::Init() {
  // A negative saved balance is read as 0.
  _currentCoins = std::max(Velkor::DataCache::GetValue(kCoinsKey, 0).ToInt(), 0);
}

void CoinsController::AddCoins(int coinToAdd) {
  _currentCoins = SaturatedSum(_currentCoins, coinToAdd);
  Velkor::DataCache::CacheValue(kCoinsKey, _currentCoins);
  for (const auto& counter : _counterBehaviours) {
    if (counter) counter->UpdateUI(_currentCoins);
  }
}

void CoinsController::AddCounter(engine::Ref<CurrencyCounterBehaviour> counter) {
  // Null and repeated counters are ignored. A new one is shown the balance at once, without
  // waiting for the next change.
  if (!counter || std::ranges::count(_counterBehaviours, counter) > 0) return;
  _counterBehaviours.push_back(counter);
  counter->UpdateUI(_currentCoins);
}

void CoinsController::RemoveCounter(engine::Ref<CurrencyCounterBehaviour> counter) {
  std::erase(_counterBehaviours, counter);
}

}  // namespace game

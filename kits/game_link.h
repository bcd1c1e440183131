#pragma once

#include "engine/core/event.h"

namespace kits {

/// The game's coins, as the kits see them.
class CoinWallet {
 public:
  virtual int GetCurrentCoins() const = 0;
  /// A negative amount spends.
  virtual void AddCoins(int amount) = 0;

 protected:
  ~CoinWallet() = default;
};

/// All that the kits know of the game that uses them.
class GameLink {
 public:
  /// Null until the game has set one, and once that component is destroyed.
  static CoinWallet* wallet();
  /// `component` must also be a `CoinWallet`.
  static void SetWallet(engine::Tracked& component);

  /// Raised when a shop cell is tapped, before its item hears of it.
  static engine::Event<>& OnItemClicked();
};

}  // namespace kits

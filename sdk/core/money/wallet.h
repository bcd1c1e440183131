#pragma once

#include <cstdint>

#include "sdk/core/money/currency.h"

namespace Velkor::Services::MetaGame::Money {

using Shop::CURRENCY;

/// Something that hands out snapshots of itself.
template <class View>
class IViewable {
 public:
  virtual ~IViewable() = default;
  virtual View GetView() const = 0;
};

/// A wallet as it was at one moment.
struct WalletView {
  CURRENCY Currency = CURRENCY::NONE;
  int Amount = 0;

  bool operator==(const WalletView&) const = default;
};

/// The balance of one currency. The player's profile owns it.
class Wallet final : public IViewable<WalletView> {
 public:
  explicit Wallet(CURRENCY currency, int amount = 0) : Currency(currency), Amount(amount) {}

  /// Answers the new balance, which stops at the largest `int`. Throws, changing nothing, when it would be
  /// negative.
  int AddAmount(std::int64_t amount);
  int SetBalance(int amount) { return Amount = amount; }
  WalletView GetView() const override { return {Currency, Amount}; }

  CURRENCY Currency;
  int Amount;
};

}  // namespace Velkor::Services::MetaGame::Money

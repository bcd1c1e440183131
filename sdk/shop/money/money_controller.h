#pragma once

#include <cstdint>
#include <vector>

#include "sdk/core/money/wallet.h"
#include "sdk/core/names.h"
#include "sdk/shop/money/transaction.h"

namespace Velkor::Services::MetaGame::Money {

/// The player's wallets, held by the local profile. A change is made, saved and announced at once, as
/// "<CURRENCY>WalletChanged" with the new `WalletView`, before its promise resolves; `Earn` and `Pay` then
/// tell the backend behind the caller, and the balance that it answers replaces ours.
///
/// A currency without a wallet (`IAP`, `NONE`) is refused everywhere, with "There is no wallet for IAP".
/// Amounts are counted in 64 bits: a credit stops at the largest `int`, and a debit never goes below zero.
class MoneyController {
 public:
  /// Here alone: no request. A negative amount debits.
  static Promise<WalletView> MockEarning(CURRENCY currency, std::int64_t amount);
  static Promise<WalletView> MockPayment(CURRENCY currency, std::int64_t amount);
  // The amounts of these three must lie between 0 and the largest `int`.
  static Promise<WalletView> Earn(CURRENCY currency, std::int64_t amount, TransactionSource cause);
  static Promise<WalletView> Pay(CURRENCY currency, std::int64_t amount, TransactionSource cause);
  static Promise<WalletView> SetWalletBalance(CURRENCY currency, int balance);

  static Promise<WalletView> GetWallet(CURRENCY currency);
  /// Every wallet, in the profile's order: coins, premium, soft.
  static Promise<std::vector<WalletView>> GetWallets();

  /// The name of the event that announces the currency's changes.
  static std::string WalletChangedEvent(CURRENCY currency);
};

}  // namespace Velkor::Services::MetaGame::Money

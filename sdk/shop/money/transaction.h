#pragma once

#include <string>

#include "sdk/core/account/date_text.h"
#include "sdk/core/money/currency.h"
#include "sdk/core/names.h"

namespace Velkor::Services::MetaGame::Money {

using Shop::CURRENCY;

/// Why money moved. The backend gets the number.
enum class TransactionSource { NONE, GIFT, PAYMENT };

/// One movement of money as the backend tells it, or as a compensation made here. The backend's form is read
/// and ours is written, and the two differ in their keys ("coins_transaction" and "amout" are read,
/// "coin_transactions" and "amount" written).
class Transaction final : public JSONBasedClass {
 public:
  Transaction() = default;
  explicit Transaction(const JSONObject& json) { Init(json); }
  /// Dated now, by the device's clock; the balance is left at 0.
  Transaction(CURRENCY currency, int amount, TransactionSource source);

  CURRENCY Currency = CURRENCY::PREMIUM;
  /// What the wallet holds afterwards, by the backend's count.
  int Balance = 0;
  int Amount = 0;
  TransactionSource Source = TransactionSource::NONE;
  sdk::DateTime Date{};

  using JSONBasedClass::Init;
  /// The balance is that of the first wallet key present, in the order coins, premium, soft.
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
};

}  // namespace Velkor::Services::MetaGame::Money

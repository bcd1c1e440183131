#pragma once

#include <string>

namespace Velkor::Services::MetaGame::Shop {

/// `IAP` and `NONE` have no wallet.
enum class CURRENCY { PREMIUM, SOFT, COINS, IAP, NONE };

class CURRENCY_METHODS {
 public:
  /// How the currency travels: "premium_currency", "soft_currency", "coins" or "IAP".
  static std::string GetString(CURRENCY currency);
};

/// "PREMIUM", "SOFT"... for messages and event names.
std::string NameOf(CURRENCY currency);

}  // namespace Velkor::Services::MetaGame::Shop

#include "sdk/core/money/currency.h"

namespace Velkor::Services::MetaGame::Shop {

std::string CURRENCY_METHODS::GetString(CURRENCY currency) {
  switch (currency) {
    case CURRENCY::PREMIUM:
      return "premium_currency";
    case CURRENCY::SOFT:
      return "soft_currency";
    case CURRENCY::IAP:
      return "IAP";
    default:
      return "coins";
  }
}

std::string NameOf(CURRENCY currency) {
  switch (currency) {
    case CURRENCY::PREMIUM:
      return "PREMIUM";
    case CURRENCY::SOFT:
      return "SOFT";
    case CURRENCY::COINS:
      return "COINS";
    case CURRENCY::IAP:
      return "IAP";
    case CURRENCY::NONE:
      return "NONE";
  }
  return std::to_string(static_cast<int>(currency));
}

}  // namespace Velkor::Services::MetaGame::Shop

#pragma once

#include <map>
#include <optional>
#include <string>

#include "sdk/core/money/currency.h"
#include "sdk/core/names.h"

namespace Velkor::Services::MetaGame::Shop {

/// One price of a product.
struct ShopProductPrice {
  /// Without a name, the currency's own ("COINS", "IAP"...) is taken.
  ShopProductPrice(int amount, CURRENCY currency, std::optional<std::string> currencyName = {});

  int Amount;
  CURRENCY Currency;
  /// For an `IAP` price, the store's currency; otherwise the currency's name.
  std::string CurrencyName;

  bool operator==(const ShopProductPrice&) const = default;
};

/// A product's prices, at most one a currency, among `COINS`, `PREMIUM`, `SOFT` and `IAP`. A price of 0 is
/// a price: the product costs nothing in that currency, which differs from having no price in it.
class ShopProductPrices final : public JSONBasedClass {
 public:
  ShopProductPrices() = default;
  explicit ShopProductPrices(const JSONObject& json) { ShopProductPrices::Init(json); }

  std::map<CURRENCY, ShopProductPrice> Prices;

  using JSONBasedClass::Init;
  /// {"coins": 10, "premium_currency": 2, "soft_currency": 5, "IAP": {"price": 199, "currency": "EUR"}}.
  /// Absent JSON leaves the prices as they are.
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;

  /// 0 without a price in that currency.
  int GetPrice(CURRENCY currency) const;
  /// None without an `IAP` price.
  std::optional<std::string> GetIAPCurrency() const;
};

}  // namespace Velkor::Services::MetaGame::Shop

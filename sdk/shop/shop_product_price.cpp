/*
 * Turns a product's "prices" object into a map by currency and back. Wallet currencies are plain
 * numbers under their own keys, while the IAP price is a nested object that also names the store's
 * currency.
 */
#include "sdk/shop/shop_product_price.h"

namespace Velkor::Services::MetaGame::Shop {
namespace {

constexpr CURRENCY kWalletCurrencies[] = {CURRENCY::COINS, CURRENCY::PREMIUM, CURRENCY::SOFT};

}  // namespace

// An empty name counts as missing, so an IAP price with "" as its currency is named after IAP
// itself.
ShopProductPrice::ShopProductPrice(int amount, CURRENCY currency, std::optional<std::string> currencyName)
    : Amount(amount),
      Currency(currency),
      CurrencyName(currencyName && !currencyName->empty() ? std::move(*currencyName) : NameOf(currency)) {}

void ShopProductPrices::Init(const JSONObject& json) {
  if (!json) return;
  // A read replaces the whole set: a currency that the new JSON lacks loses its price.
  Prices.clear();
  // A key counts when it reads as true: any number, 0 included, so a free product keeps its price.
  for (const CURRENCY currency : kWalletCurrencies) {
    const JSONNode amount = json[CURRENCY_METHODS::GetString(currency)];
    if (amount.ToBool()) Prices.insert_or_assign(currency, ShopProductPrice(amount.ToInt(), currency));
  }
  if (const JSONNode iap = json["IAP"]; iap.ToBool()) {
    Prices.insert_or_assign(
        CURRENCY::IAP, ShopProductPrice(iap["price"].ToInt(), CURRENCY::IAP, iap["currency"].ToTextOrNone()));
  }
}

JSONObject ShopProductPrices::ToJSON() const {
  JSONObject json;
  // Only these currencies and IAP are written; a price put in the map under another one does not
  // reach the JSON.
  for (const CURRENCY currency : kWalletCurrencies) {
    if (const auto price = Prices.find(currency); price != Prices.end()) {
      json.Set(CURRENCY_METHODS::GetString(currency), price->second.Amount);
    }
  }
  if (const auto iap = Prices.find(CURRENCY::IAP); iap != Prices.end()) {
    json.Set("IAP", JSONObject{{"price", iap->second.Amount}, {"currency", iap->second.CurrencyName}});
  }
  return json;
}

int ShopProductPrices::GetPrice(CURRENCY currency) const {
  const auto price = Prices.find(currency);
  // 0 is also the answer for a free product, so telling the two apart takes a look in Prices.
  return price == Prices.end() ? 0 : price->second.Amount;
}

std::optional<std::string> ShopProductPrices::GetIAPCurrency() const {
  const auto iap = Prices.find(CURRENCY::IAP);
  if (iap == Prices.end()) return std::nullopt;
  return iap->second.CurrencyName;
}

}  // namespace Velkor::Services::MetaGame::Shop

#pragma once

#include <memory>
#include <string>

#include "sdk/core/application/application.h"
#include "sdk/core/money/currency.h"
#include "sdk/shop/shop_product_ref.h"

namespace Velkor::Services::MetaGame::DailyRewards::Model {

/// The price of mending a broken series in one currency.
class DailyRewardRestorePriceSingleInfos final : public JSONBasedClass {
 public:
  DailyRewardRestorePriceSingleInfos() = default;
  explicit DailyRewardRestorePriceSingleInfos(const JSONObject& json) { Init(json); }

  /// Whether screens offer this currency. A restore pays whatever it says.
  bool Active = false;
  int Price = 0;
  std::string Currency;
  std::string Sku;

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
};

/// The application's "daily_reward" module: the rewards as configured and the restore prices.
class DailyRewardConfig final : public JSONBasedClass {
 public:
  using Price = std::shared_ptr<DailyRewardRestorePriceSingleInfos>;

  DailyRewardConfig() = default;
  explicit DailyRewardConfig(const JSONObject& json) { Init(json); }

  /// Null for an application without the module.
  static std::shared_ptr<DailyRewardConfig> Of(const Nimbora::Application& application);

  RecordList<Shop::ShopProductRef> Rewards;
  /// By the keys of `PriceKey`.
  foundation::OrderedMap<Price> RestorePrice;

  /// Null when there is no price under the currency's key.
  Price GetRestorePrice(Shop::CURRENCY currency) const;
  /// The key of a currency in "restore_price": lower case, and the soft currency for any without a wallet
  /// of its own but the purchase.
  static std::string PriceKey(Shop::CURRENCY currency);

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
};

}  // namespace Velkor::Services::MetaGame::DailyRewards::Model

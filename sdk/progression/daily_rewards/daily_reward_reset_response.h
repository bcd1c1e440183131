#pragma once

#include <memory>

#include "sdk/core/account/action_token.h"
#include "sdk/shop/shop_product.h"

namespace Velkor::Services::MetaGame::DailyRewards::Model {

/// A reset as a backend would answer it: what it granted, and the new series' ticket. The local reset
/// answers none.
class DailyRewardResetResponse final : public JSONBasedClass {
 public:
  DailyRewardResetResponse() = default;
  explicit DailyRewardResetResponse(const JSONObject& json) { Init(json); }

  RecordList<Shop::ShopProduct> Products;
  std::shared_ptr<sdk::ActionToken> ActionToken = std::make_shared<sdk::ActionToken>();

  void SetProducts(RecordList<Shop::ShopProduct> products) { Products = std::move(products); }

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
};

}  // namespace Velkor::Services::MetaGame::DailyRewards::Model

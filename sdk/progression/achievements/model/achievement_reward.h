#pragma once

#include <memory>

#include "sdk/core/account/self_user.h"
#include "sdk/shop/shop_product.h"

namespace Velkor::Services::MetaGame::Achievements::Model {

/// What a claim gave: the products in their new state, and the player's profile after it.
class AchievementReward final : public JSONBasedClass {
 public:
  using Profile = std::shared_ptr<sdk::SelfUser>;

  AchievementReward() = default;
  explicit AchievementReward(const JSONObject& json) { AchievementReward::Init(json); }
  AchievementReward(std::shared_ptr<Shop::ShopProduct> product, Profile user)
      : Products{std::move(product)}, User(std::move(user)) {}
  AchievementReward(RecordList<Shop::ShopProduct> products, Profile user)
      : Products(std::move(products)), User(std::move(user)) {}

  RecordList<Shop::ShopProduct> Products;
  /// May be none.
  Profile User;

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
};

}  // namespace Velkor::Services::MetaGame::Achievements::Model

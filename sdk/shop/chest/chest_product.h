#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/shop/shop_product.h"

namespace Velkor::Services::MetaGame::Chest {

using Shop::ShopCategory;
using Shop::ShopProduct;

/// One weighted category of a chest's draw.
class Probability final : public JSONBasedClass {
 public:
  std::string CategoryId;
  /// How many of the drawn product the player gets.
  int Quantity = 0;
  /// The weight among the draw's entries.
  int ItemProbability = 0;

  using JSONBasedClass::Init;
  /// {"category_id", "quantity", "probability"}.
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
};

/// One draw of a chest: a category by weight, then a level by weight.
class ChestElement final : public JSONBasedClass {
 public:
  RecordList<Probability> Items;
  /// The weight of each level, by its number; at least four.
  std::vector<int> LevelProbabilities = std::vector<int>(4, 0);

  using JSONBasedClass::Init;
  /// {"type": [Probability...], "level": [weights]}. A shorter list of weights is filled up with zeros.
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
};

/// A product of the category "chests": opened, it gives one product for each of its draws.
class ChestProduct : public ShopProduct {
 public:
  /// One product is drawn for each, in order. None when the JSON's "probabilities" is not a list.
  std::optional<RecordList<ChestElement>> ChestElements;
  /// How long an activated chest waits before it opens for free, in milliseconds.
  int ActivationTime = 0;

  using ShopProduct::Init;
  void Init(const JSONObject& json, const std::shared_ptr<ShopCategory>& category) override;
  JSONObject ToJSON() const override;

 protected:
  /// The chest's own keys, whatever the subclass reads around them.
  void ReadChest(const JSONObject& json, const std::shared_ptr<ShopCategory>& category);
};

}  // namespace Velkor::Services::MetaGame::Chest

#pragma once

#include "sdk/shop/chest/chest_product.h"

namespace Velkor::Services::MetaGame::Chest {

/// A chest that was opened, and what it gave: one product for each draw, in order, each with the money paid
/// in its place when the shop refused it.
///
/// It is written flat, with the chest's keys beside "content", but read from {"chest": {...}, "content"},
/// as the backend sends it; the two forms stay as they are, since both sides rely on them.
class OpenChest final : public ChestProduct {
 public:
  /// A copy of the chest's product and chest data, within its category.
  static std::shared_ptr<OpenChest> Create(const ChestProduct& chest,
                                           RecordList<Shop::OfferedProduct> content);

  RecordList<Shop::OfferedProduct> Content;

  using ChestProduct::Init;
  void Init(const JSONObject& json, const std::shared_ptr<ShopCategory>& category) override;
  JSONObject ToJSON() const override;
};

}  // namespace Velkor::Services::MetaGame::Chest

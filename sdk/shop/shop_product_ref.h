#pragma once

#include <memory>
#include <string>

#include "sdk/core/media/media.h"
#include "sdk/core/names.h"
#include "sdk/shop/money/transaction.h"

namespace Velkor::Services::MetaGame::Shop {

class ShopProduct;

/// So many units of one product of the catalogue: what prizes, daily rewards, packs, chests, the starting
/// inventory and unlock requests pass between the services.
class ShopProductRef : public JSONBasedClass {
 public:
  ShopProductRef() = default;
  explicit ShopProductRef(const JSONObject& json) { ShopProductRef::Init(json); }
  ShopProductRef(std::string categoryId, std::string productId, int quantity)
      : CategoryId(std::move(categoryId)), ProductId(std::move(productId)), Quantity(quantity) {}

  std::string CategoryId;
  std::string ProductId;
  /// How many to grant, unlock, set, use or report.
  int Quantity = 0;

  using JSONBasedClass::Init;
  /// {"category_id", "product_id", "quantity"}.
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;

  // The product referred to, from the catalogue first; a pack comes with its content.
  Promise<std::shared_ptr<ShopProduct>> GetShopProduct(bool isAdmin = false) const;
  /// The same, rejecting where the catalogue has no such product.
  Promise<std::shared_ptr<ShopProduct>> RequireShopProduct(bool isAdmin = false) const;
  Promise<std::string> GetName(bool isAdmin = false) const;
  Promise<std::string> GetIconUrl(bool isAdmin = false) const;
  Promise<sdk::Media::SpritePointer> GetIcon(bool isAdmin = false) const;
};

/// A granted reference, with the quantity that was asked for, and the money paid in its place when the
/// grant was refused.
class OfferedProduct final : public ShopProductRef {
 public:
  using TransactionPointer = std::shared_ptr<Money::Transaction>;

  OfferedProduct() = default;
  explicit OfferedProduct(const JSONObject& json) { OfferedProduct::Init(json); }
  OfferedProduct(const ShopProductRef& reference, TransactionPointer transaction);

  /// Null when nothing was paid.
  TransactionPointer Transaction;

  bool HasMoneyCompensation() const { return Transaction != nullptr; }

  using JSONBasedClass::Init;
  /// The reference's keys and "transaction".
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
};

}  // namespace Velkor::Services::MetaGame::Shop

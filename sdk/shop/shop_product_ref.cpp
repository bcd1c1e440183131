/*
 * Ties a category id, product id and quantity to the catalogue's product. Lookups go through
 * ShopSDK on each call and nothing found is kept here. GetShopProduct passes on a null product,
 * RequireShopProduct turns it into a rejection, and the name and icon getters build on the latter
 * through OfProduct. OfferedProduct adds an optional transaction to the same JSON keys.
 */
#include "sdk/shop/shop_product_ref.h"

#include "sdk/shop/shop_sdk.h"

namespace Velkor::Services::MetaGame::Shop {

void ShopProductRef::Init(const JSONObject& json) {
  CategoryId = json["category_id"].ToText();
  ProductId = json["product_id"].ToText();
  Quantity = json["quantity"].ToInt();
}

JSONObject ShopProductRef::ToJSON() const {
  return {{"category_id", CategoryId}, {"product_id", ProductId}, {"quantity", Quantity}};
}

Promise<std::shared_ptr<ShopProduct>> ShopProductRef::GetShopProduct(bool isAdmin) const {
  // Packs are asked for by type, so a product of another kind under PACKS rejects instead of
  // passing as a plain product.
  if (CategoryId != ShopCategory::PACKS) return ShopSDK::GetProduct(CategoryId, ProductId, isAdmin);
  return ShopSDK::GetProduct<ShopProductPack>(CategoryId, ProductId, isAdmin)
      .Then(
          [](const std::shared_ptr<ShopProductPack>& pack) -> std::shared_ptr<ShopProduct> { return pack; });
}

Promise<std::shared_ptr<ShopProduct>> ShopProductRef::RequireShopProduct(bool isAdmin) const {
  // The ids are copied because the promise may settle after this reference is gone.
  return GetShopProduct(isAdmin).Then([categoryId = CategoryId,
                                       productId = ProductId](const std::shared_ptr<ShopProduct>& product) {
    if (!product) {
      throw std::runtime_error("There is no shop product \"" + productId + "\" in \"" + categoryId + "\"");
    }
    return product;
  });
}

namespace {

template <class Read>
auto OfProduct(const ShopProductRef& reference, bool isAdmin, Read read) {
  return reference.RequireShopProduct(isAdmin).Then(
      [read](const std::shared_ptr<ShopProduct>& product) { return read(*product); });
}

}  // namespace

Promise<std::string> ShopProductRef::GetName(bool isAdmin) const {
  return OfProduct(*this, isAdmin, [](const ShopProduct& product) { return product.Name; });
}

Promise<std::string> ShopProductRef::GetIconUrl(bool isAdmin) const {
  return OfProduct(*this, isAdmin, [](const ShopProduct& product) { return product.IconURL; });
}

Promise<sdk::Media::SpritePointer> ShopProductRef::GetIcon(bool isAdmin) const {
  return OfProduct(*this, isAdmin, [](const ShopProduct& product) { return product.GetIcon(); });
}

OfferedProduct::OfferedProduct(const ShopProductRef& reference, TransactionPointer transaction)
    : Transaction(std::move(transaction)) {
  // The base Init reads just the three shared keys; OfferedProduct::Init would overwrite the
  // transaction set above.
  ShopProductRef::Init(reference.ToJSON());
}

void OfferedProduct::Init(const JSONObject& json) {
  ShopProductRef::Init(json);
  const JSONNode transaction = json["transaction"];
  // Without an object under the key, a transaction from an earlier Init is cleared.
  Transaction =
      transaction.IsObject() ? std::make_shared<Money::Transaction>(transaction.AsObject()) : nullptr;
}

JSONObject OfferedProduct::ToJSON() const {
  JSONObject json = ShopProductRef::ToJSON();
  if (Transaction) json.Set("transaction", Transaction->ToJSON());
  return json;
}

}  // namespace Velkor::Services::MetaGame::Shop

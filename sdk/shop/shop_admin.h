#pragma once

#include <optional>
#include <string>

#include "foundation/net/form_file.h"
#include "sdk/shop/shop_sdk.h"

namespace Velkor::Services::MetaGame::Shop {

/// The back office's side of the shop, for editing tools: reads the administrators' catalogue, writes
/// categories, products, packs and their assets on the backend, and merges each answer into the
/// administrators' catalogue kept here. Every call is an administrator's, and needs a member's session.
///
/// An uploaded asset bundle belongs in the package, at "medias/<key>/<id>.assetbundle" as the media loader
/// finds it. The package is read-only while the application runs, so a write that would move a bundle there,
/// or delete one, rejects once the backend and the catalogue have taken it; an address that would lead out of
/// "medias/" rejects before any file is looked at.
class ShopAdmin {
 public:
  using File = std::optional<DevTools::Request::FormFile>;
  using Category = std::shared_ptr<ShopCategory>;
  using Product = std::shared_ptr<ShopProduct>;
  using Pack = std::shared_ptr<ShopProductPack>;

  static Promise<ShopSDK::CatalogueRecord> SyncCatalogue() { return ShopSDK::SyncCatalogue(true); }
  static Promise<ShopSDK::CatalogueRecord> GetCatalogue(bool forceReset = false) {
    return ShopSDK::GetCatalogue(true, forceReset, false);
  }
  static Promise<RecordList<ShopCategory>> GetCategories() { return ShopSDK::GetCategories(true); }
  static Promise<Category> GetCategory(const std::string& categoryId) {
    return ShopSDK::GetCategory(categoryId, true);
  }
  static Promise<Product> GetProduct(const std::string& categoryId, const std::string& productId) {
    return ShopSDK::GetProduct(categoryId, productId, true);
  }

  /// Answers the backend's category.
  static Promise<Category> CreateCategory(const JSONObject& categoryJSON);
  static Promise<Category> UpdateCategory(const JSONObject& categoryJSON);
  /// These answer the catalogue's product once the backend's is merged into it.
  static Promise<Product> CreateProduct(const JSONObject& productJSON, const File& file = std::nullopt);
  static Promise<Product> UpdateProduct(const JSONObject& productJSON, const File& file = std::nullopt);
  /// An "assetbundle" is then moved into the package.
  static Promise<Product> AddAsset(const Product& product, const std::string& assetId,
                                   const std::string& assetType, const File& file);
  static Promise<Product> UpdateAsset(const Product& product, const std::string& assetId,
                                      const std::string& assetType, const File& file);
  /// The asset's bundle, if the package holds one, is then deleted.
  static Promise<Product> RemoveAsset(const Product& product, const std::string& assetId);
  /// Answer the backend's pack at once; the catalogue takes it behind the caller.
  static Promise<Pack> CreateProductPack(const JSONObject& product, const File& file = std::nullopt);
  static Promise<Pack> UpdateProductPack(const JSONObject& product, const File& file = std::nullopt);

  /// Nothing to do for a file without a path, an asset that is not there or has no bundle's address.
  static Promise<> MoveAssetBundle(const File& file, const Product& product, const std::string& assetId);
  /// Nothing to do for no address, or a bundle that the package does not hold.
  static Promise<> RemoveAssetBundle(const std::optional<std::string>& assetBundleURL);
};

}  // namespace Velkor::Services::MetaGame::Shop

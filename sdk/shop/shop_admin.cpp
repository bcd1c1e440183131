/*
 * Sends the administrators' writes for categories, products, packs and assets to the backend,
 * reads each answer as a record and merges it into the administrators' catalogue. AdminWrite
 * builds the request, WrittenCategory or WrittenProduct turns the answer into a record or rejects,
 * and the catalogue then merges and saves that record. The backend is written first, so a failure
 * in a later step does not undo what it has taken. Asset writes can end with a step for the bundle
 * in the package, which either does nothing or rejects. Pack writes differ in that their caller
 * does not wait for the merge.
 */
#include "sdk/shop/shop_admin.h"

#include <filesystem>

#include "engine/host/host.h"
#include "foundation/core/hullan_log.h"
#include "sdk/core/media/media.h"

namespace Velkor::Services::MetaGame::Shop {
namespace {

using DevTools::Load;
using engine::Error;
using Category = ShopAdmin::Category;
using Product = ShopAdmin::Product;
using Pack = ShopAdmin::Pack;

/// The request handler adds the member's device and credentials to what it sends, so it is given a copy:
/// the caller's record stays as it was given.
Load AdminWrite(std::string route, std::string dataKey, const JSONObject& parameters,
                const ShopAdmin::File& file) {
  // Null parameters become an empty object. The copy is shallow: a field added at the top level
  // stays out of the caller's record, but nested objects are still shared with it.
  return {.route = std::move(route),
          .dataKey = std::move(dataKey),
          .parameters = parameters ? parameters.ShallowCopy() : JSONObject(),
          .adminUse = true,
          .file = file};
}

// Asks for the administrators' catalogue without a forced reset, so a write is merged into what is
// already held.
Promise<ShopSDK::CatalogueRecord> AdminCatalogue() { return ShopSDK::GetCatalogue(true, false, true); }

/// What the backend answers without a category, or with one without an id, rejects, so that nothing is
/// merged.
Promise<Category> WrittenCategory(const Load& load) {
  return DataLoader::GetOne<ShopCategory>(load).Then([route = load.route](const Category& category) {
    // An empty id would become a key of the catalogue, and a category without an id is left out
    // when the catalogue is written as JSON. The route in the message tells which write failed.
    if (!category || category->CategoryId.empty()) throw std::runtime_error(route + " answered no record");
    return category;
  });
}

/// A product is read within the administrators' category of its id, or else within a category of that id
/// alone, which the merge then fails to find. One without an id rejects, as above.
template <class T>
Promise<std::shared_ptr<T>> WrittenProduct(const Load& load) {
  return DataLoader::GetOne<Libs::JSON::JSONObjectClass>(load).Then(
      [route = load.route](const std::shared_ptr<Libs::JSON::JSONObjectClass>& answer) {
        const JSONObject json = answer ? answer->Data : JSONObject();
        // Checked before the category is looked up, because a category keys its products by this
        // id.
        if (json["product_id"].ToText().empty()) throw std::runtime_error(route + " answered no record");
        const std::string categoryId = json["category_id"].ToText();
        // A rejected lookup is turned into a null category, so that it takes the same path as a
        // lookup that answers null.
        return ShopSDK::GetCategory(categoryId, true)
            .Catch([](const Error&) { return Category(); })
            .Then([answer, categoryId](Category category) {
              if (!category) {
                category = std::make_shared<ShopCategory>();
                category->CategoryId = categoryId;
              }
              // The cast is unchecked and relies on ReadWithin<T> having made a T.
              return std::static_pointer_cast<T>(ShopSDK::ReadWithin<T>(answer, category));
            });
      });
}

// Answers the record read from the backend, not the catalogue's own. When the id is already in the
// catalogue, the two are separate objects after the merge.
Promise<Category> WriteCategory(const std::string& route, const JSONObject& categoryJSON) {
  return WrittenCategory(AdminWrite(route, "category", categoryJSON, std::nullopt))
      .Then([](const Category& category) {
        return AdminCatalogue().Then([category](const ShopSDK::CatalogueRecord& catalogue) {
          catalogue->AddCategory(category, true);
          return category;
        });
      });
}

// Answers the catalogue's product. If the id was already held, that is the older object with the
// new values merged in, so callers that kept a pointer to it see the change. A catalogue that
// fails to load, or a missing category, rejects here even though the backend has made the write.
Promise<Product> WriteProduct(const Load& load) {
  return WrittenProduct<ShopProduct>(load).Then([](const Product& product) {
    return AdminCatalogue().Then([product](const ShopSDK::CatalogueRecord& catalogue) {
      return catalogue->AddProduct(product, true);
    });
  });
}

Promise<Pack> WritePack(const std::string& route, const JSONObject& pack, const ShopAdmin::File& file) {
  return WrittenProduct<ShopProductPack>(AdminWrite(route, "product_packs", pack, file))
      .Then([](const Pack& written) {
        // This promise is not returned, so the caller gets the written pack without waiting for
        // it, and a failed merge reaches only the log.
        AdminCatalogue()
            .Then([written](const ShopSDK::CatalogueRecord& catalogue) {
              // A category merges what every product has, so the content that was written is taken here.
              return catalogue->AddProduct(written, true).Then([catalogue, written](const Product& held) {
                const auto pack = std::dynamic_pointer_cast<ShopProductPack>(held);
                // If the category took the written object itself, there is nothing left to copy.
                // Otherwise AddProduct has merged and saved only the common product fields, so the
                // pack's own Update runs here and needs a second save.
                if (pack && pack != written && pack->Update(*written)) catalogue->Save(true);
                return held;
              });
            })
            .Catch([](const Error& error) {
              foundation::HullanLog::Log(foundation::LogSource::Shop,
                                         "A pack was not merged: " + error.message());
              return Product();
            });
        return written;
      });
}

JSONObject AssetFields(const ShopProduct& product, const std::string& assetId) {
  return {{"category_id", product.CategoryId}, {"product_id", product.ProductId}, {"asset_id", assetId}};
}

Promise<Product> WriteAsset(const std::string& route, const Product& product, const std::string& assetId,
                            const std::string& assetType, const ShopAdmin::File& file) {
  // Tested before AssetFields dereferences the product, and before any request is sent.
  if (!product) return Promise<Product>::Rejected(Error("There is no product to give an asset"));
  JSONObject fields = AssetFields(*product, assetId);
  fields.Add("source_type", assetType);
  return WriteProduct(AdminWrite(route, "product", fields, file))
      .Then([assetId, assetType, file](const Product& held) {
        // Other asset types are finished once merged. For a bundle, the merged product is passed
        // on, since the asset just written is looked up on it.
        if (assetType != "assetbundle") return Promise<Product>::Resolved(held);
        return ShopAdmin::MoveAssetBundle(file, held, assetId).Then([held] { return held; });
      });
}

/// Where the media loader looks first for a bundle: in the package, by the key and id of its address.
std::filesystem::path PlaceOf(const std::string& assetBundleURL) {
  // Gives a path relative to the package: key "k" and id "a" end in "k/a.assetbundle". Both
  // callers compute it inside a Then callback, so an address that makes it throw becomes a
  // rejection.
  const auto [key, id] = sdk::Media::GetAssetBundleInfos(assetBundleURL);
  return std::filesystem::path(sdk::Media::PATH_TO_CACHED_MEDIAS) / key / (id + ".assetbundle");
}

// `what` carries its own preposition, as in "moved to" or "deleted from", because the place
// follows it directly.
Error ReadOnly(const std::string& what, const std::filesystem::path& place) {
  return Error(fmt::format("The package is read-only, so no bundle can be {} {}", what, place.string()));
}

}  // namespace

Promise<Category> ShopAdmin::CreateCategory(const JSONObject& categoryJSON) {
  return WriteCategory("/admin/shop/category/create", categoryJSON);
}

Promise<Category> ShopAdmin::UpdateCategory(const JSONObject& categoryJSON) {
  return WriteCategory("/admin/shop/category/update", categoryJSON);
}

Promise<Product> ShopAdmin::CreateProduct(const JSONObject& productJSON, const File& file) {
  return WriteProduct(AdminWrite("/admin/shop/product/create", "product", productJSON, file));
}

Promise<Product> ShopAdmin::UpdateProduct(const JSONObject& productJSON, const File& file) {
  return WriteProduct(AdminWrite("/admin/shop/product/update", "product", productJSON, file));
}

Promise<Product> ShopAdmin::AddAsset(const Product& product, const std::string& assetId,
                                     const std::string& assetType, const File& file) {
  return WriteAsset("/admin/shop/product/asset/add", product, assetId, assetType, file);
}

Promise<Product> ShopAdmin::UpdateAsset(const Product& product, const std::string& assetId,
                                        const std::string& assetType, const File& file) {
  return WriteAsset("/admin/shop/product/asset/update", product, assetId, assetType, file);
}

Promise<Product> ShopAdmin::RemoveAsset(const Product& product, const std::string& assetId) {
  if (!product) return Promise<Product>::Rejected(Error("There is no product to take an asset from"));
  const auto asset = product->GetAsset(assetId);
  // Copied before the write, because `product` may be the catalogue's own object, and merging the
  // answer can change its assets.
  const std::optional<std::string> bundle = asset ? asset->URLAssetBundle : std::nullopt;
  return WriteProduct(AdminWrite("/admin/shop/product/asset/remove", "product",
                                 AssetFields(*product, assetId), std::nullopt))
      .Then(
          [bundle](const Product& held) { return RemoveAssetBundle(bundle).Then([held] { return held; }); });
}

Promise<Pack> ShopAdmin::CreateProductPack(const JSONObject& product, const File& file) {
  return WritePack("/admin/product_packs/create", product, file);
}

Promise<Pack> ShopAdmin::UpdateProductPack(const JSONObject& product, const File& file) {
  return WritePack("/admin/product_packs/update", product, file);
}

Promise<> ShopAdmin::MoveAssetBundle(const File& file, const Product& product, const std::string& assetId) {
  return Promise<>::Resolved().Then([&] {
    const auto asset = product ? product->GetAsset(assetId) : nullptr;
    // A null product leaves the asset null, so it resolves as well. HasAssetBundle has to be
    // tested before the address is dereferenced below.
    if (!file || file->Path().empty() || !asset || !asset->HasAssetBundle()) return Promise<>::Resolved();
    return Promise<>::Rejected(ReadOnly("moved to", PlaceOf(*asset->URLAssetBundle)));
  });
}

Promise<> ShopAdmin::RemoveAssetBundle(const std::optional<std::string>& assetBundleURL) {
  return Promise<>::Resolved().Then([&] {
    if (!assetBundleURL) return Promise<>::Resolved();
    const std::filesystem::path place = PlaceOf(*assetBundleURL);
    // The file is looked for under the "streaming" folder of the assets, while the error names
    // only the relative place. A bundle that is not there needs no deletion, so the removal
    // succeeds.
    if (!std::filesystem::exists(engine::CurrentHost().assetsFolder() / "streaming" / place)) {
      return Promise<>::Resolved();
    }
    return Promise<>::Rejected(ReadOnly("deleted from", place));
  });
}

}  // namespace Velkor::Services::MetaGame::Shop

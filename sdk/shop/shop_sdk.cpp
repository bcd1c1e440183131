#include "sdk/shop/shop_sdk.h"

#include <optional>

#include "engine/core/engine.h"
#include "foundation/net/streaming_assets.h"
#include "sdk/shop/shop_controller.h"

namespace Velkor::Services::MetaGame::Shop {
namespace {

using CatalogueRecord = ShopSDK::CatalogueRecord;
using CategoryRecord = ShopSDK::CategoryRecord;
using ProductRecord = ShopSDK::ProductRecord;
using DevTools::Load;
using Tools::Scenix::StreamingAssets;

constexpr const char* kNoCatalogue = "No shop catalogue was found";

/// The catalogues' loads on their way, which later readers join.
struct Loads {
  std::optional<Promise<CatalogueRecord>> pending[2];
  /// Whether the load on its way asks the backend whatever the copies here hold.
  bool fetching[2] = {false, false};
  /// Counts the resets, which drop the loads that started before them.
  int generation = 0;
};

Loads& loads() { return engine::PerEngine<Loads>(); }

/// What every request of the loader here has in common.
Load Request(bool isAdmin, std::string route, std::string dataKey = {}, JSONObject parameters = nullptr) {
  return {.route = std::move(route),
          .dataKey = std::move(dataKey),
          .parameters = std::move(parameters),
          .adminUse = isAdmin,
          .nbCacheTime = 3,
          .timeUnit = TIME_UNIT::Hours};
}

/// A reply without an id stands for nothing.
template <class Record>
bool Names(const std::shared_ptr<Record>& record) {
  return record && !record->CategoryId.empty();
}

Promise<CatalogueRecord> ReadCatalogue(bool isAdmin, bool forceReset) {
  Load load = Request(isAdmin, isAdmin ? "/admin/shop/product/get/all" : "/shop/product/get/all/ownership",
                      "products");
  load.cacheKey = ShopCatalogue::CacheKey(isAdmin);
  load.pathInStreamingAssets = ShopCatalogue::FILE_PATH;
  load.forceReset = forceReset;
  // A catalogue of a thousand products takes milliseconds to parse and read.
  load.inBackground = true;
  // An empty array or one of no object holds no catalogue, and leaves the cache as it is.
  load.accepts = [](const JSONArray& array) { return array.Count() > 0 && array[0].IsObject(); };
  return DataLoader::GetOne<ShopCatalogue>(load).Then(
      [](const CatalogueRecord& catalogue) {
        if (!catalogue) throw std::runtime_error(kNoCatalogue);
        return catalogue;
      },
      [isAdmin](const engine::Error& error) -> CatalogueRecord {
        // Refused the backend, the player has no catalogue at all.
        if (!isAdmin && error.message() == "OFFLINE SELECTED") throw std::runtime_error(kNoCatalogue);
        error.Throw();
      });
}

Promise<CatalogueRecord> LoadCatalogue(bool isAdmin, bool forceReset);

/// A load that a reset overtook has cached a catalogue that nobody should see: the cache goes back to what
/// the newer load found, or to nothing, and the reader gets the newer catalogue.
Promise<CatalogueRecord> Overtaken(bool isAdmin, bool forceReset, const CatalogueRecord& stale) {
  const char* key = ShopCatalogue::CacheKey(isAdmin);
  if (DataCache::GetOne<ShopCatalogue>(key) == stale) {
    const auto& newer = loads().pending[isAdmin];
    if (newer && newer->resolved()) {
      DataCache::CacheOne(key, newer->value(), 3, TIME_UNIT::Hours, false);
    } else {
      DataCache::RemoveOne(key);
    }
  }
  return LoadCatalogue(isAdmin, forceReset);
}

/// One load a catalogue at a time: a second would make a second object, replacing the one that the first
/// reader may have changed. Only the back office's forced read asks the backend whatever is here, so it
/// joins only a load that does the same; behind any other it waits, and then fetches into the object that
/// load made.
Promise<CatalogueRecord> LoadCatalogue(bool isAdmin, bool forceReset) {
  auto& pending = loads().pending[isAdmin];
  const bool fetches = isAdmin && forceReset;
  if (pending && pending->pending()) {
    if (!fetches || loads().fetching[isAdmin]) return *pending;
    const auto fetch = [] { return LoadCatalogue(true, true); };
    return pending->Then([fetch](const CatalogueRecord&) { return fetch(); },
                         [fetch](const engine::Error&) { return fetch(); });
  }
  const int generation = loads().generation;
  loads().fetching[isAdmin] = fetches;
  const auto read = ReadCatalogue(isAdmin, forceReset);
  return pending.emplace(read.Then([isAdmin, forceReset, generation](const CatalogueRecord& catalogue) {
    if (generation == loads().generation) return Promise<CatalogueRecord>::Resolved(catalogue);
    return Overtaken(isAdmin, forceReset, catalogue);
  }));
}

}  // namespace

std::string ShopSDK::NoCategoryText(const std::string& categoryId) {
  return "There is no shop category \"" + categoryId + "\"";
}

Promise<CatalogueRecord> ShopSDK::GetCatalogue(bool isAdmin, bool forceReset, bool allowIncomplete) {
  return LoadCatalogue(isAdmin, forceReset).Then([isAdmin, allowIncomplete](const CatalogueRecord& read) {
    const Promise<CatalogueRecord> complete = read->IsComplete || allowIncomplete
                                                  ? Promise<CatalogueRecord>::Resolved(read)
                                                  : GetCatalogue(isAdmin, true, true);
    return complete.Then([isAdmin, allowIncomplete](const CatalogueRecord& catalogue) {
      if (!catalogue->SkippedEmptyCategories || allowIncomplete)
        return Promise<CatalogueRecord>::Resolved(catalogue);
      return GetCategories(isAdmin).Then([catalogue] {
        catalogue->SetToComplete(true, false);
        return catalogue;
      });
    });
  });
}

Promise<CatalogueRecord> ShopSDK::Init(bool isAdmin) {
  return GetCatalogue(isAdmin).Then([isAdmin](const CatalogueRecord& catalogue) {
    const auto read = [](const JSONArray& array) -> JSONArray {
      if (array.Count() == 0 || !array[0].IsObject()) return nullptr;
      return JSONArray::Of({std::make_shared<ShopCatalogue>(array[0].AsObject())});
    };
    return StreamingAssets::GetArrayInBackground(ShopCatalogue::FILE_PATH, {}, read)
        .Then([catalogue, isAdmin](const JSONArray& read) {
          const auto shipped = read[0].AsRecord<ShopCatalogue>();
          if (!shipped) {
            throw std::runtime_error(std::string("\"") + ShopCatalogue::FILE_PATH + "\" holds no catalogue");
          }
          catalogue->Update(*shipped, true);
          catalogue->Save(isAdmin);
          return catalogue;
        });
  });
}

Promise<RecordList<ShopCategory>> ShopSDK::GetCategories(bool isAdmin) {
  return GetCatalogue(isAdmin, false, true).Then([isAdmin](const CatalogueRecord& catalogue) {
    if (catalogue->IsComplete && !catalogue->SkippedEmptyCategories) {
      RecordList<ShopCategory> categories;
      for (const auto& [id, category] : catalogue->Catalogue) categories.push_back(category);
      return Promise<RecordList<ShopCategory>>::Resolved(categories);
    }
    const Load load =
        Request(isAdmin, isAdmin ? "/admin/shop/category/get/all" : "/shop/category/get/all", "categories");
    return DataLoader::GetList<ShopCategory>(load).Then(
        [catalogue, isAdmin](const RecordList<ShopCategory>& received) {
          for (const CategoryRecord& category : received) {
            if (Names(category)) catalogue->AddCategory(category, isAdmin);
          }
          return received;
        });
  });
}

Promise<CategoryRecord> ShopSDK::GetLocalCategory(const std::string& categoryId, bool isAdmin,
                                                  const JSONObject& fallbackJSON,
                                                  const ProductRecord& requestingProduct) {
  return GetCatalogue(isAdmin).Then([categoryId, isAdmin, fallbackJSON,
                                     requestingProduct](const CatalogueRecord& catalogue) -> CategoryRecord {
    bool changed = false;
    if (!catalogue->Catalogue.contains(categoryId)) {
      if (!fallbackJSON) return nullptr;
      auto made = std::make_shared<ShopCategory>();
      made->Init(fallbackJSON);
      // It is saved under its own id: without one it would be left out, and with another it would take the
      // place of the category of that id.
      made->CategoryId = categoryId;
      catalogue->Catalogue.Set(categoryId, std::move(made));
      changed = true;
    }
    const CategoryRecord category = catalogue->Catalogue.at(categoryId);
    // A product without an id is none: it would sit in the shop under the empty one.
    if (requestingProduct && !requestingProduct->ProductId.empty() &&
        !category->Products.contains(requestingProduct->ProductId)) {
      category->Products.Set(requestingProduct->ProductId, requestingProduct);
      changed = true;
    }
    if (changed) catalogue->Save(isAdmin);
    return category;
  });
}

namespace {

/// Merges a category that the backend sent, and answers the catalogue's own. A `whole` one that came with
/// its products makes ours complete, so that it is not asked for again; one that is not, a level of it say,
/// leaves ours incomplete, also when it becomes ours.
Promise<CategoryRecord> Adopt(const std::string& categoryId, bool isAdmin, const CategoryRecord& received,
                              bool whole) {
  if (!Names(received)) return Promise<CategoryRecord>::Resolved(nullptr);
  return ShopSDK::GetCatalogue(isAdmin).Then(
      [categoryId, isAdmin, received, whole](const CatalogueRecord& catalogue) {
        if (!whole) received->SetToIncomplete();
        catalogue->AddCategory(received, isAdmin);
        const CategoryRecord* merged = catalogue->Catalogue.Find(categoryId);
        if (!merged) throw std::runtime_error(ShopSDK::NoCategoryText(categoryId));
        if (whole && received->IsComplete && !(*merged)->IsComplete) {
          (*merged)->IsComplete = true;
          catalogue->Save(isAdmin);
        }
        return *merged;
      });
}

CategoryRecord Require(const std::string& categoryId, const CategoryRecord& category) {
  if (!category) throw std::runtime_error(ShopSDK::NoCategoryText(categoryId));
  return category;
}

}  // namespace

Promise<CategoryRecord> ShopSDK::GetCategory(const std::string& categoryId, bool isAdmin,
                                             const JSONObject& fallbackJSON,
                                             const ProductRecord& requestingProduct) {
  return GetLocalCategory(categoryId, isAdmin, fallbackJSON, requestingProduct)
      .Then([categoryId, isAdmin](const CategoryRecord& local) {
        if (local && local->IsComplete) return Promise<CategoryRecord>::Resolved(local);
        const Load load =
            Request(isAdmin, isAdmin ? "/admin/shop/category/get/one" : "/shop/product/get/category",
                    isAdmin ? "category" : "", {{"category_id", categoryId}});
        return DataLoader::GetOne<ShopCategory>(load).Then(
            [categoryId, isAdmin](const CategoryRecord& received) {
              return Adopt(categoryId, isAdmin, received, true);
            });
      });
}

Promise<ShopSDK::Products> ShopSDK::GetCategoryLevel(const std::string& categoryId, LEVELS level,
                                                     bool isAdmin, const JSONObject& fallbackJSON,
                                                     const ProductRecord& requestingProduct) {
  return GetLocalCategory(categoryId, isAdmin, fallbackJSON, requestingProduct)
      .Then([categoryId, level, isAdmin](const CategoryRecord& local) {
        // A complete category knows every level already.
        if (local && (local->IsComplete || local->IsLevelComplete(level))) {
          return Promise<Products>::Resolved(local->ExtractLevel(level));
        }
        const Load load = Request(
            isAdmin, isAdmin ? "/admin/shop/product/get/category/level" : "/shop/product/get/category/level",
            "", {{"category_id", categoryId}, {"level", static_cast<int>(level)}});
        return DataLoader::GetOne<ShopCategory>(load)
            .Then([categoryId, isAdmin](const CategoryRecord& received) {
              return Adopt(categoryId, isAdmin, received, false);
            })
            .Then([categoryId, level](const CategoryRecord& merged) {
              Require(categoryId, merged)->AddCompletedLevel(level);
              return merged->ExtractLevel(level);
            });
      });
}

Promise<ShopSDK::Products> ShopSDK::GetCategoryTag(const std::string& categoryId, const std::string& tag,
                                                   bool isAdmin, const JSONObject& fallbackJSON,
                                                   const ProductRecord& requestingProduct) {
  return GetCategory(categoryId, isAdmin, fallbackJSON, requestingProduct)
      .Then([categoryId, tag](const CategoryRecord& category) {
        return Require(categoryId, category)->ExtractTag(tag);
      });
}

Promise<foundation::OrderedMap<ShopSDK::Products>> ShopSDK::GetCategoryByTag(
    const std::string& categoryId, bool isAdmin, const JSONObject& fallbackJSON,
    const ProductRecord& requestingProduct) {
  return GetCategory(categoryId, isAdmin, fallbackJSON, requestingProduct)
      .Then([categoryId](const CategoryRecord& category) {
        return Require(categoryId, category)->GroupByTag();
      });
}

Promise<ProductRecord> ShopSDK::FindProduct(const std::string& categoryId, const std::string& productId,
                                            bool isAdmin, Kind kind) {
  // The backend may answer with another product than the one asked for: it is merged as any product it
  // sends, but what answers is the catalogue's product of the asked ids, if there is one.
  const auto merge = [categoryId, productId, isAdmin, kind](const ProductRecord& product) {
    if (!product || product->ProductId.empty()) return Promise<ProductRecord>::Resolved(nullptr);
    return GetCatalogue(isAdmin)
        .Then([product, isAdmin](const CatalogueRecord& catalogue) {
          return catalogue->AddProduct(product, isAdmin).Then([catalogue] { return catalogue; });
        })
        .Then([categoryId, productId, kind](const CatalogueRecord& catalogue) -> ProductRecord {
          const CategoryRecord* category = catalogue->Catalogue.Find(categoryId);
          const ProductRecord* found = category ? (*category)->Products.Find(productId) : nullptr;
          const ProductRecord held = found ? *found : nullptr;
          if (held && !kind.is(*held))
            throw std::runtime_error("The shop product \"" + held->ProductId + "\" is of another kind");
          return held;
        });
  };
  return GetCategory(categoryId, isAdmin)
      .Then([categoryId, productId, isAdmin, kind, merge](const CategoryRecord& category) {
        if (category) {
          if (const ProductRecord* found = category->Products.Find(productId)) return merge(*found);
        }
        // The backend knowing a product that the category lacks proves the category incomplete. A failed
        // question, or an answer without the product, proves nothing: one unknown id would otherwise have
        // every later read of the category ask again.
        const Load load = Request(isAdmin, isAdmin ? "/admin/shop/product/get/one" : "/shop/product/get/one",
                                  "product", {{"category_id", categoryId}, {"product_id", productId}});
        return kind.fetch(load, category).Then([merge, category, productId](const ProductRecord& product) {
          if (category && product && product->ProductId == productId &&
              product->CategoryId == category->CategoryId) {
            category->SetToIncomplete();
          }
          return merge(product);
        });
      });
}

void ShopSDK::Reset() {
  ++loads().generation;
  for (auto& pending : loads().pending) {
    // Those who still hold the catalogue may change it, but not store it again.
    if (pending && pending->resolved()) pending->value()->_forgotten = true;
    pending.reset();
  }
  DataCache::RemoveOne(ShopCatalogue::CACHE_KEY);
  DataCache::RemoveOne(ShopCatalogue::ADMIN_CACHE_KEY);
  DataCache::RemoveOne(ShopController::STARTING_INVENTORY_KEY);
  StreamingAssets::RemoveFile(ShopCatalogue::FILE_PATH);
}

}  // namespace Velkor::Services::MetaGame::Shop

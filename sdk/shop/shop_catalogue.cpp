/*
 * Holds the categories by id and reads, writes, merges and stores them, along with the player's
 * product counts. Init fills the map from stored or backend JSON, Update merges another catalogue
 * into it, and the two JSON writers put it out again. The quantity methods first resolve a
 * reference to a product, let the product apply its own rules, and then save through Save. Their
 * callbacks hold a shared pointer to the catalogue, which keeps it alive until the answer comes,
 * so the catalogue must itself be owned by a shared_ptr.
 */
#include "sdk/shop/shop_catalogue.h"

#include "foundation/cache/data_cache.h"
#include "foundation/core/hullan_log.h"
#include "sdk/shop/shop_sdk.h"

namespace Velkor::Services::MetaGame::Shop {
namespace {

using foundation::HullanLog;
using foundation::LogSource;

using ProductRecord = std::shared_ptr<ShopProduct>;

}  // namespace

void ShopCatalogue::Init(const JSONObject& json) {
  // Null JSON leaves the categories and both flags as they were.
  if (!json) return;
  SkippedEmptyCategories = false;
  for (const auto& [id, value] : json) {
    // The backend describes a category inside its products, so an empty array has nothing to read
    // one from. {"skins": [...], "hats": []} reads "skins", sets the flag and adds no "hats"; a
    // "hats" already held stays untouched.
    if (value.IsArray() && value.Count() == 0) {
      SkippedEmptyCategories = true;
      continue;
    }
    auto& category = Catalogue[id];
    // An existing category is read again in place, so pointers to it stay good. A new one must be
    // owned by a shared_ptr before it is read, because its products are given a pointer to it.
    if (!category) category = std::make_shared<ShopCategory>();
    if (value.IsArray()) {
      category->InitWithProducts(value.AsArray());
    } else if (value.IsObject()) {
      category->Init(value.AsObject());
    } else {
      HullanLog::Log(LogSource::Shop, "Catalogue data is misformatted");
    }
  }
  // Looks at every category held, including those that this JSON did not name. An empty catalogue
  // counts as complete.
  IsComplete = std::ranges::all_of(Catalogue, [](const auto& entry) { return entry.second->IsComplete; });
}

JSONObject ShopCatalogue::ToJSON() const {
  JSONObject json;
  for (const auto& [id, category] : Catalogue) {
    if (category->CategoryId.empty()) {
      HullanLog::Log(LogSource::Shop, category->ToString());
    } else {
      // Keyed by the category's own id rather than by the key it is held under.
      json.Set(category->CategoryId, category->ToJSON());
    }
  }
  return json;
}

void ShopCatalogue::AppendCompactJSON(std::string& text) const {
  text += '{';
  bool first = true;
  for (const auto& [id, category] : Catalogue) {
    if (category->CategoryId.empty()) {
      HullanLog::Log(LogSource::Shop, category->ToString());
      continue;
    }
    // A skipped category does not reach this line, so the first one written gets no comma even
    // when others were left out before it.
    if (!std::exchange(first, false)) text += ',';
    text += '"' + JSONNode::Escape(category->CategoryId) + "\":";
    category->AppendCompactJSON(text);
  }
  text += '}';
}

bool ShopCatalogue::Update(const JSONBasedClass& other, bool keepUserData) {
  const auto* catalogue = dynamic_cast<const ShopCatalogue*>(&other);
  if (!catalogue) return false;
  // Merging the catalogue into itself has nothing to change.
  if (catalogue == this) return true;
  for (const auto& [id, category] : catalogue->Catalogue) {
    if (const auto* present = Catalogue.Find(id)) {
      (*present)->Update(*category, keepUserData);
    } else {
      // The category is taken as it is, not copied, so both catalogues then share one object.
      // Update leaves the completeness flags alone; SetToComplete sets those.
      Catalogue.Set(id, category);
    }
  }
  return true;
}

void ShopCatalogue::SetToComplete(bool isComplete, bool skippedEmptyCategories) {
  IsComplete = isComplete;
  SkippedEmptyCategories = skippedEmptyCategories;
}

void ShopCatalogue::Save(bool isAdmin) {
  if (_forgotten) return;
  DataCache::CacheOne(CacheKey(isAdmin), shared_from_this(), DataCache::kForever, TIME_UNIT::Milliseconds,
                      false);
}

void ShopCatalogue::AddCategory(const std::shared_ptr<ShopCategory>& category, bool isAdmin) {
  if (const auto* present = Catalogue.Find(category->CategoryId)) {
    // Merging into a category already held leaves IsComplete as it was.
    if ((*present)->Update(*category)) Save(isAdmin);
    return;
  }
  IsComplete = false;
  Catalogue.Set(category->CategoryId, category);
  Save(isAdmin);
}

Promise<std::shared_ptr<ShopProduct>> ShopCatalogue::AddProduct(const std::shared_ptr<ShopProduct>& product,
                                                                bool isAdmin) {
  return ShopSDK::GetCategory(product->CategoryId, isAdmin)
      .Then([self = shared_from_this(), product, isAdmin](const std::shared_ptr<ShopCategory>& category) {
        // Throwing inside the callback rejects the promise, so a missing category is not taken for
        // a product that was merged.
        if (!category) throw std::runtime_error(ShopSDK::NoCategoryText(product->CategoryId));
        // A product merged into itself changes nothing, and needs no save.
        const auto* present = category->Products.Find(product->ProductId);
        if (!(present && *present == product) && category->AddProduct(product, false)) self->Save(isAdmin);
        // Looked up again, because the first lookup found nothing if the product was new. After a
        // first add of id "p" this is the product passed in; after adding a second object with id
        // "p" it is still the first one, now merged.
        const auto* held = category->Products.Find(product->ProductId);
        return held ? *held : nullptr;
      });
}

Promise<ProductRecord> ShopCatalogue::SetProductQuantity(const ShopProductRef& reference,
                                                         CURRENCY compensationCurrency) {
  // The quantity is copied out because the callback may run after the caller's reference is gone.
  // It uses the product without a null test, so a product that cannot be found has to arrive as a
  // rejection.
  return reference.RequireShopProduct(false).Then([self = shared_from_this(), quantity = reference.Quantity,
                                                   compensationCurrency](const ProductRecord& product) {
    return product->SetQuantity(quantity, compensationCurrency).Then([self, product] {
      self->Save(false);
      return product;
    });
  });
}

Promise<ShopCatalogue::Offer> ShopCatalogue::TrySetProductQuantity(const ShopProductRef& reference,
                                                                   CURRENCY compensationCurrency) {
  // Only finds the product; the overload below applies the quantity and saves.
  return reference.RequireShopProduct(false).Then([self = shared_from_this(), quantity = reference.Quantity,
                                                   compensationCurrency](const ProductRecord& product) {
    return self->TrySetProductQuantity(product, quantity, compensationCurrency);
  });
}

Promise<ShopCatalogue::Offer> ShopCatalogue::TrySetProductQuantity(const ProductRecord& product, int quantity,
                                                                   CURRENCY compensationCurrency) {
  return product->TrySetQuantity(quantity, compensationCurrency)
      .Then([self = shared_from_this()](const Offer& offer) {
        // Saves for any offer answered, whatever it holds; a rejection skips both the save and the
        // return.
        self->Save(false);
        return offer;
      });
}

Promise<ProductRecord> ShopCatalogue::AddProductQuantity(const ShopProductRef& reference, bool doSave,
                                                         CURRENCY compensationCurrency,
                                                         bool returnNullForNoUpdate) {
  return reference.RequireShopProduct(false).Then([self = shared_from_this(), quantity = reference.Quantity,
                                                   doSave, compensationCurrency,
                                                   returnNullForNoUpdate](const ProductRecord& product) {
    return product->TryAddQuantity(quantity, compensationCurrency)
        .Then([self, product, doSave, returnNullForNoUpdate](const Offer& offer) -> ProductRecord {
          // The save comes before the choice of answer, so a null answer does not mean that
          // nothing was stored. Without `doSave`, the change stays in memory until a later save.
          if (doSave) self->Save(false);
          // With the flag set, a grant with money compensation answers null and any other grant
          // answers the product. With it unset, both answer the product.
          return returnNullForNoUpdate && offer->HasMoneyCompensation() ? nullptr : product;
        });
  });
}

Promise<ShopCatalogue::Offer> ShopCatalogue::TryAddProductQuantity(const ShopProductRef& reference,
                                                                   CURRENCY compensationCurrency) {
  return reference.RequireShopProduct(false).Then([self = shared_from_this(), quantity = reference.Quantity,
                                                   compensationCurrency](const ProductRecord& product) {
    return self->TryAddProductQuantity(product, quantity, compensationCurrency);
  });
}

Promise<ShopCatalogue::Offer> ShopCatalogue::TryAddProductQuantity(const ProductRecord& product, int quantity,
                                                                   CURRENCY compensationCurrency) {
  // Unlike AddProductQuantity, this hands back the offer itself, so the caller can see any
  // compensation.
  return product->TryAddQuantity(quantity, compensationCurrency)
      .Then([self = shared_from_this()](const Offer& offer) {
        self->Save(false);
        return offer;
      });
}

}  // namespace Velkor::Services::MetaGame::Shop

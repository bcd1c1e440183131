#include "sdk/shop/shop_controller.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>

#include "engine/core/random.h"
#include "foundation/core/hullan_log.h"
#include "sdk/core/application/application_controller.h"
#include "sdk/core/loader/data_loader.h"
#include "sdk/monetization/analytics/shop_events.h"
#include "sdk/shop/money/money_controller.h"

namespace Velkor::Services::MetaGame::Shop {
namespace {

using DevTools::Load;
using engine::Error;
using ExternalServices::Analytics::ShopEvents;
using foundation::HullanLog;
using foundation::LogSource;
using Money::MoneyController;
using Money::WalletView;
using Catalogue = ShopController::Catalogue;
using Category = ShopController::Category;
using Product = ShopController::Product;
using Products = ShopController::Products;

constexpr const char* kAtLeastOne = "Quantity value can not be less than 1";
constexpr const char* kAtLeastZero = "Quantity value can not be less than 0";

Promise<Catalogue> PlayerCatalogue(bool allowIncomplete = false) {
  return ShopSDK::GetCatalogue(false, false, allowIncomplete);
}

Promise<Category> RequireCategory(const std::string& categoryId) {
  return ShopController::GetCategory(categoryId).Then([categoryId](const Category& category) {
    if (!category) throw std::runtime_error(ShopSDK::NoCategoryText(categoryId));
    return category;
  });
}

Promise<Product> RequireProduct(const std::string& categoryId, const std::string& productId) {
  return ShopProductRef(categoryId, productId, 0).RequireShopProduct();
}

/// "premium", "soft" or "coins": the buy request's own names.
std::string LowerCaseName(CURRENCY currency) {
  std::string name = NameOf(currency);
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return name;
}

Load PlayerRequest(std::string route, std::string dataKey, JSONObject parameters, bool pooled) {
  return {.route = std::move(route),
          .dataKey = std::move(dataKey),
          .parameters = std::move(parameters),
          .poolRequest = pooled};
}

JSONObject IdsOf(const ShopProduct& product) {
  return {{"category_id", product.CategoryId}, {"product_id", product.ProductId}};
}

/// Whenever the backend answers with a product, ours takes its counts and flags. Nobody hears of a failure.
void MergeWhenAnswered(const Load& load) {
  DataLoader::GetOne<ShopProduct>(load)
      .Then([](const Product& product) -> Promise<> {
        if (!product || product->ProductId.empty()) return Promise<>::Resolved();
        return PlayerCatalogue(true).Then([product](const Catalogue& catalogue) {
          return catalogue->AddProduct(product, false).Then([](const Product&) {});
        });
      })
      .Catch([route = load.route](const Error& error) {
        HullanLog::Log(LogSource::Shop, route + " was not merged: " + error.message());
      });
}

/// Nobody uses the answer.
void Tell(const Load& load) {
  DataLoader::GetInternetResponse(load).Catch([route = load.route](const Error& error) {
    HullanLog::Log(LogSource::Shop, route + " was not told: " + error.message());
    return APIResponse();
  });
}

/// What `quantity` copies cost, which must be a payment that a wallet can make.
std::int64_t PriceOf(const ShopProduct& product, CURRENCY currency, int quantity) {
  if (quantity < 1) throw std::invalid_argument(kAtLeastOne);
  if (currency == CURRENCY::IAP) throw std::invalid_argument("IAP is not supported");
  const std::int64_t amount = std::int64_t{product.GetPrice(currency)} * quantity;
  if (amount < 0 || amount > std::numeric_limits<int>::max()) {
    throw std::out_of_range(
        fmt::format("{} copies of {} cost {}, which no wallet can pay", quantity, product.ProductId, amount));
  }
  return amount;
}

Load BuyRequest(const ShopProduct& product, CURRENCY currency, int quantity, bool pooled) {
  JSONObject parameters = IdsOf(product);
  parameters.Add("quantity", quantity);
  parameters.Add("currency", LowerCaseName(currency));
  return PlayerRequest("/shop/product/buy", "products", parameters, pooled);
}

/// Reports the failure of a buy, and passes it on.
template <class T>
Promise<T> ReportingFailure(const Promise<T>& buying, const std::string& productId) {
  return buying.Catch([productId](const Error& error) -> T {
    ShopEvents::FailBuy(productId, error.message());
    error.Throw();
  });
}

/// Each reference's product, looked up before anything is granted, with a check that every grant can be
/// made in turn: no count below 0 or beyond an `int`, and no compensation that a wallet cannot take. A grant
/// that the category refuses leaves its count as it was.
Promise<Products> CheckedProducts(const RecordList<ShopProductRef>& references,
                                  CURRENCY compensationCurrency) {
  return Promise<>::Resolved()
      .Then([compensationCurrency] {
        if (compensationCurrency != CURRENCY::NONE) MoneyController::GetWallet(compensationCurrency).value();
      })
      .Then([references] {
        std::vector<Promise<Product>> lookups;
        for (const auto& reference : references) {
          if (!reference) throw std::invalid_argument("A reference to grant names no product");
          lookups.push_back(RequireProduct(reference->CategoryId, reference->ProductId));
        }
        return engine::All(lookups);
      })
      .Then([references, compensationCurrency](const Products& products) {
        constexpr std::int64_t kLargest = std::numeric_limits<int>::max();
        std::map<const ShopProduct*, std::int64_t> counts;
        for (std::size_t i = 0; i < products.size(); ++i) {
          const ShopProduct& product = *products[i];
          const std::int64_t quantity = references[i]->Quantity;
          std::int64_t& count = counts.try_emplace(&product, product.Quantity).first->second;
          const std::int64_t total = count + quantity;
          const auto category = product.Category.lock();
          if (quantity > 0 && total > 1 && !(category && category->MultiOwnership)) {
            if (compensationCurrency != CURRENCY::NONE && product.CompensationFor(quantity) > kLargest) {
              throw std::out_of_range(fmt::format("{} copies of {} are worth more than a wallet can take",
                                                  quantity, product.ProductId));
            }
            continue;
          }
          if (const char* fault = ShopProduct::CountFault(total)) throw std::out_of_range(fault);
          count = total;
        }
        return products;
      });
}

}  // namespace

Promise<Catalogue> ShopController::Init() { return ShopSDK::Init(false); }

Promise<Catalogue> ShopController::GetCatalogue(bool forceReset) {
  return ShopSDK::GetCatalogue(false, forceReset, false);
}

Promise<Catalogue> ShopController::SyncCatalogue() { return ShopSDK::GetCatalogue(false, true, false); }

Promise<RecordList<ShopCategory>> ShopController::GetCategories() { return ShopSDK::GetCategories(false); }

Promise<Category> ShopController::GetCategory(const std::string& categoryId) {
  return ShopSDK::GetCategory(categoryId, false, nullptr, nullptr);
}

Promise<RecordMap<ShopProduct>> ShopController::GetMineCategory(const std::string& categoryId) {
  return RequireCategory(categoryId).Then([](const Category& category) {
    return category->GetOwnedProducts();
  });
}

Promise<Products> ShopController::GetProductsByLevelAndCategory(const std::string& categoryId,
                                                                int levelShopProduct) {
  return RequireCategory(categoryId).Then([levelShopProduct](const Category& category) {
    Products products;
    for (const auto& [id, product] : category->Products) {
      if (static_cast<int>(product->Level) == levelShopProduct) products.push_back(product);
    }
    return products;
  });
}

Promise<Product> ShopController::GetRandomShopProductByLevelAndCategory(const std::string& categoryId,
                                                                        int levelShopProduct) {
  return GetProductsByLevelAndCategory(categoryId, levelShopProduct)
      .Then([categoryId, levelShopProduct](const Products& products) {
        if (products.empty()) {
          throw std::runtime_error(
              fmt::format("Get random shopProduct : The category {} does not contain {} products", categoryId,
                          levelShopProduct));
        }
        return products[engine::Random::Range(0, static_cast<int>(products.size()))];
      });
}

Promise<Products> ShopController::GetCategoryAllActivated(const std::string& categoryId) {
  return RequireCategory(categoryId).Then([](const Category& category) {
    return category->GetActiveProducts();
  });
}

Promise<Product> ShopController::GetCategoryActivated(const std::string& categoryId,
                                                      const std::optional<std::string>& productId) {
  return GetCategoryAllActivated(categoryId).Then([categoryId, productId](const Products& active) {
    if (!active.empty()) return Promise<Product>::Resolved(active.front());
    if (!productId) {
      return Promise<Product>::Rejected(Error("No product is activated in this category : " + categoryId));
    }
    return RequireProduct(categoryId, *productId).Then(ActivateProduct);
  });
}

Promise<RecordListMap<ShopProduct>> ShopController::GetAllActivated() {
  return PlayerCatalogue().Then([](const Catalogue& catalogue) {
    RecordListMap<ShopProduct> all;
    for (const auto& [id, category] : catalogue->Catalogue) all.Set(id, category->GetActiveProducts());
    return all;
  });
}

Promise<RecordMap<ShopProduct>> ShopController::GetActivated() {
  return GetAllActivated().Then([](const RecordListMap<ShopProduct>& all) {
    RecordMap<ShopProduct> first;
    for (const auto& [id, active] : all) {
      if (!active.empty()) first.Set(id, active.front());
    }
    return first;
  });
}

Promise<Product> ShopController::Buy(const Product& shopProduct, CURRENCY currency, int quantity) {
  if (!shopProduct) return Promise<Product>::Rejected(Error("There is no product to buy"));
  ShopEvents::TryBuy(shopProduct->ProductId);
  const Promise<Product> bought =
      RequireProduct(shopProduct->CategoryId, shopProduct->ProductId)
          .Then([currency, quantity](const Product& product) {
            const std::int64_t amount = PriceOf(*product, currency, quantity);
            return product->CheckAuthorizedToAddQuantity(quantity)
                .Then([product, currency, amount](bool allowed) {
                  if (!allowed) throw std::runtime_error("This product cannot be held more than once");
                  return MoneyController::MockPayment(currency, amount);
                })
                .Then([product, currency, quantity, amount](const WalletView&) {
                  ShopEvents::Bought(product->ProductId);
                  const ShopProductRef granted(product->CategoryId, product->ProductId, quantity);
                  return PlayerCatalogue()
                      .Then([granted](const Catalogue& catalogue) {
                        return catalogue->AddProductQuantity(granted, true, CURRENCY::NONE, false);
                      })
                      .Catch([currency, amount](const Error& error) -> Product {
                        MoneyController::MockEarning(currency, amount);
                        error.Throw();
                      });
                })
                .Then([product, currency, quantity](const Product& granted) {
                  DataLoader::GetList<ShopProduct>(BuyRequest(*product, currency, quantity, true))
                      .Then(UpdateProducts)
                      .Catch([](const Error& error) {
                        HullanLog::Log(LogSource::Shop,
                                       "/shop/product/buy was not merged: " + error.message());
                        return Products();
                      });
                  return granted;
                });
          });
  return ReportingFailure(bought, shopProduct->ProductId);
}

Promise<Products> ShopController::BuyUnique(const Product& shopProduct, CURRENCY currency, int quantity) {
  if (!shopProduct) return Promise<Products>::Rejected(Error("There is no product to buy"));
  ShopEvents::TryBuy(shopProduct->ProductId);
  const Promise<Products> bought = Promise<>::Resolved().Then([shopProduct, currency, quantity] {
    const std::int64_t amount = PriceOf(*shopProduct, currency, quantity);
    return MoneyController::MockPayment(currency, amount).Then([shopProduct, currency, quantity, amount] {
      ShopEvents::Bought(shopProduct->ProductId);
      return DataLoader::GetList<ShopProduct>(BuyRequest(*shopProduct, currency, quantity, false))
          .Then(UpdateProducts)
          .Catch([currency, amount](const Error& error) -> Products {
            MoneyController::MockEarning(currency, amount);
            error.Throw();
          });
    });
  });
  return ReportingFailure(bought, shopProduct->ProductId);
}

Promise<Product> ShopController::ActivateProduct(const Product& shopProduct) {
  if (!shopProduct || shopProduct->Quantity <= 0) {
    return Promise<Product>::Rejected(Error("Trying to activate a product that is not owned"));
  }
  MergeWhenAnswered(PlayerRequest("/shop/product/activate", "product", IdsOf(*shopProduct), true));
  return RequireProduct(shopProduct->CategoryId, shopProduct->ProductId)
      .Then([shopProduct](const Product& held) {
        return held->GetCategory().Then([shopProduct, held](const Category& category) {
          if (!category) throw std::runtime_error(ShopSDK::NoCategoryText(held->CategoryId));
          const int rule = category->MultiActivations;
          const Products active = rule == 1 ? Products() : category->GetActiveProducts();
          if (!active.empty() && rule == 2) throw std::runtime_error("Multi activations are not allowed");
          if (!active.empty() && rule != 3) {
            throw std::runtime_error(fmt::format("Your multi activation type is not common : {}", rule));
          }
          for (const auto& product : active) product->Activated = false;
          shopProduct->Activated = held->Activated = true;
          return PlayerCatalogue().Then([shopProduct](const Catalogue& catalogue) {
            catalogue->Save(false);
            return shopProduct;
          });
        });
      });
}

Promise<Product> ShopController::UseProduct(const Product& shopProduct, int quantity) {
  if (!shopProduct) return Promise<Product>::Rejected(Error("There is no product to use"));
  if (quantity < 1) return Promise<Product>::Rejected(Error(kAtLeastOne));
  return RequireProduct(shopProduct->CategoryId, shopProduct->ProductId)
      .Then([quantity](const Product& held) {
        if (held->Quantity < quantity) throw std::runtime_error("Trying to consume more products than owned");
        MergeWhenAnswered(PlayerRequest("/shop/product/use", "product", IdsOf(*held), true));
        const ShopProductRef used(held->CategoryId, held->ProductId, -quantity);
        return PlayerCatalogue().Then([used](const Catalogue& catalogue) {
          return catalogue->AddProductQuantity(used, true, CURRENCY::NONE, false);
        });
      });
}

Promise<Products> ShopController::UpdateProducts(const Products& newProducts) {
  return PlayerCatalogue().Then([newProducts](const Catalogue& catalogue) {
    std::vector<Promise<Product>> merged;
    for (const auto& product : newProducts) {
      // A product without an id is no product.
      if (product && !product->ProductId.empty()) merged.push_back(catalogue->AddProduct(product, false));
    }
    return engine::All(merged);
  });
}

Promise<std::shared_ptr<OfferedProduct>> ShopController::UnlockShopProduct(const std::string& categoryId,
                                                                           const std::string& productId,
                                                                           int quantity,
                                                                           CURRENCY compensationCurrency) {
  using Offered = std::shared_ptr<OfferedProduct>;
  if (quantity < 1) return Promise<Offered>::Rejected(Error(kAtLeastOne));
  Tell(PlayerRequest("/signed/shop/product/unlock", "product",
                     {{"category_id", categoryId}, {"product_id", productId}, {"quantity", quantity}}, true));
  return PlayerCatalogue().Then(
      [categoryId, productId, quantity, compensationCurrency](const Catalogue& catalogue) {
        return RequireProduct(categoryId, productId)
            .Then([catalogue, quantity, compensationCurrency](const Product& product) {
              return catalogue->TryAddProductQuantity(product, quantity, compensationCurrency);
            });
      });
}

Promise<Product> ShopController::AddShopProductQuantity(const Product& shopProduct, int quantity,
                                                        CURRENCY compensationCurrency) {
  if (!shopProduct) return Promise<Product>::Rejected(Error("There is no product to grant"));
  return UnlockShopProduct(shopProduct->CategoryId, shopProduct->ProductId, quantity, compensationCurrency)
      .Then([shopProduct](const std::shared_ptr<OfferedProduct>&) { return shopProduct; });
}

Promise<Product> ShopController::AddShopProductQuantity(const std::string& categoryId,
                                                        const std::string& productId, int quantity,
                                                        CURRENCY compensationCurrency) {
  return UnlockShopProduct(categoryId, productId, quantity, compensationCurrency)
      .Then([](const std::shared_ptr<OfferedProduct>& offered) {
        return RequireProduct(offered->CategoryId, offered->ProductId);
      });
}

Promise<Product> ShopController::SetShopProductQuantity(const Product& shopProduct, int quantity,
                                                        CURRENCY compensationCurrency) {
  if (!shopProduct) return Promise<Product>::Rejected(Error("There is no product to grant"));
  return SetShopProductQuantity(shopProduct->CategoryId, shopProduct->ProductId, quantity,
                                compensationCurrency);
}

Promise<Product> ShopController::SetShopProductQuantity(const std::string& categoryId,
                                                        const std::string& productId, int quantity,
                                                        CURRENCY compensationCurrency) {
  if (quantity < 0) return Promise<Product>::Rejected(Error(kAtLeastZero));
  return PlayerCatalogue().Then(
      [categoryId, productId, quantity, compensationCurrency](const Catalogue& catalogue) {
        return RequireProduct(categoryId, productId)
            .Then([catalogue, quantity, compensationCurrency](const Product& product) {
              return catalogue->TrySetProductQuantity(product, quantity, compensationCurrency)
                  .Then([product](const std::shared_ptr<OfferedProduct>&) { return product; });
            });
      });
}

Promise<Products> ShopController::UnlockMultipleShopProducts(
    const RecordList<ShopProductRef>& listShopProductRefs, CURRENCY compensationCurrency) {
  JSONArray products;
  for (const auto& reference : listShopProductRefs) {
    if (reference) products.Add(reference->ToJSON());
  }
  Tell(PlayerRequest("/signed/shop/product/unlock/multiple", "products", {{"products", products}}, false));
  return PlayerCatalogue().Then([listShopProductRefs, compensationCurrency](const Catalogue& catalogue) {
    return UnlockMultipleShopProductSequential(catalogue, listShopProductRefs, compensationCurrency);
  });
}

Promise<Products> ShopController::UnlockMultipleShopProductSequential(
    const Catalogue& catalogue, const RecordList<ShopProductRef>& listShopProductRefs,
    CURRENCY compensationCurrency, const std::optional<Products>& shopProducts, int index) {
  if (!catalogue) return Promise<Products>::Rejected(Error("There is no catalogue to grant in"));
  const RecordList<ShopProductRef> remaining(
      listShopProductRefs.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(listShopProductRefs)),
      listShopProductRefs.end());
  auto granted = std::make_shared<Products>(shopProducts.value_or(Products()));
  return CheckedProducts(remaining, compensationCurrency)
      .Then([catalogue, remaining, compensationCurrency, granted] {
        // One after the other: a grant's check must see the counts that the grants before it left.
        Promise<> grants = Promise<>::Resolved();
        for (const auto& reference : remaining) {
          grants = grants.Then([catalogue, reference, compensationCurrency, granted] {
            return catalogue->AddProductQuantity(*reference, false, compensationCurrency, true)
                .Then([granted](const Product& product) {
                  if (product) granted->push_back(product);
                });
          });
        }
        return grants.Then([catalogue, granted] {
          catalogue->Save(false);
          return *granted;
        });
      });
}

Promise<Catalogue> ShopController::LoadStartingInventory() {
  return ApplicationController::GetSelectedApplication(false).Then([](const auto& application) {
    return PlayerCatalogue(true).Then([application](const Catalogue& catalogue) -> Promise<Catalogue> {
      const JSONObject* module = application->ModulesConfig.Find("shop");
      if (!module || DataCache::GetValue(STARTING_INVENTORY_KEY))
        return Promise<Catalogue>::Resolved(catalogue);
      const JSONNode packId = (*module)["starting_inventory"];
      if (!packId.IsString() || packId.ToText().empty()) {
        return Promise<Catalogue>::Rejected(Error("The shop module has no text \"starting_inventory\""));
      }
      return GetProduct<ShopProductPack>(ShopCategory::PACKS, packId.ToText())
          .Then([packId](const std::shared_ptr<ShopProductPack>& pack) {
            if (!pack || !pack->Content) {
              throw std::runtime_error("The starting inventory names no pack: " + packId.ToText());
            }
            // The pack's counts are set, not added, so only a count below 0 cannot be had.
            for (const auto& reference : *pack->Content) {
              if (reference && reference->Quantity < 0) throw std::invalid_argument(kAtLeastZero);
            }
            return CheckedProducts(*pack->Content, CURRENCY::NONE).Then([pack](const Products&) {
              return pack;
            });
          })
          .Then([catalogue, packId](const std::shared_ptr<ShopProductPack>& pack) {
            std::vector<Promise<Product>> settings;
            for (const auto& reference : *pack->Content) {
              settings.push_back(catalogue->SetProductQuantity(*reference, CURRENCY::NONE));
            }
            return engine::All(settings).Then([catalogue, packId](const Products&) {
              DataCache::CacheValue(STARTING_INVENTORY_KEY, packId.ToText());
              return catalogue;
            });
          });
    });
  });
}

}  // namespace Velkor::Services::MetaGame::Shop

/*
 * Fills containers with product cells and starts purchases from them. `ShopManager` lays out the
 * whole catalogue, while a shelf lays out what its `GetProducts` yields; both empty their
 * container first, then make a cell from a template and initialise it with its product. A purchase
 * button finds its product through the parent cell given to its `Init`, which must therefore come
 * before a purchase.
 */
#include "sdk/shop/scenix/shop_components.h"

#include "engine/ui/button.h"
#include "foundation/core/hullan_log.h"
#include "sdk/shop/shop_controller.h"
#include "sdk/shop/shop_sdk.h"

namespace Velkor::Services::MetaGame::Shop {
namespace {

using engine::Error;
using engine::Ref;
using foundation::HullanLog;

constexpr const char* kNoPrefab = "ShopProduct Prefab was not defined";
constexpr const char* kNoProductComponent =
    "The ShopProduct Prefab does not have a ShopProductComponent script attached";

}  // namespace

void EmptyContainer(engine::SceneObject& container) {
  for (const auto& child : container.Children()) child->DestroyNow();
}

void ShopManager::OnFirstFrame() {
  // Checked before the container is emptied, so a missing template leaves its children in place.
  if (!DefaultShopProductPrefab) throw std::runtime_error(kNoPrefab);
  EmptyContainer(*ProductsContainer);
  // A catalogue that cannot be had, or a template without its component, ends the build where it is.
  ShopSDK::GetCatalogue(false, false, false)
      .Then([self = Ref(this)](const ShopSDK::CatalogueRecord& catalogue) {
        // The catalogue may arrive after this component is gone.
        if (!self) return;
        // Goes category by category, so the cells of one category are made one after another.
        for (const auto& [categoryId, category] : catalogue->Catalogue) {
          for (const auto& [productId, product] : category->Products) self->InitProduct(product);
        }
      })
      .Done();
}

void ShopManager::InitProduct(const std::shared_ptr<ShopProduct>& product) {
  MakeCell<ShopProductComponent>(*ProductsContainer, DefaultShopProductPrefab, kNoProductComponent)
      .Init(product);
}

Promise<> ShopShelfComponent::Init() {
  // A missing template throws straight at the caller, while a failure to get the products is
  // logged by the handler at the end of the chain.
  if (!ShopProductPrefab) throw std::runtime_error(kNoPrefab);
  EmptyContainer(*ProductsContainer);
  return GetProducts()
      .Then([self = Ref(this)](const RecordList<ShopProduct>& products) {
        if (!self) return;
        for (const auto& product : products) self->InitProduct(product);
      })
      .Catch([](const Error& error) { HullanLog::Log(error.message()); });
}

void ShopShelfComponent::InitProduct(const std::shared_ptr<ShopProduct>& product) {
  auto& cell = MakeCell<ShopProductComponent>(*ProductsContainer, ShopProductPrefab, kNoProductComponent);
  cell.Init(product);
  // Called after the cell has its product, so an override can rely on it.
  OnProductMade(cell);
}

void PurchaseButtonComponent::OnFirstFrame() {
  if (auto* button = object().Get<engine::ui::Button>()) {
    button->OnClick.Add(*this, &PurchaseButtonComponent::OnClicked);
  }
}

void PurchaseButtonComponent::Init(engine::SceneObject& parent, CURRENCY currency) {
  Parent = parent;
  Currency = currency;
}

Promise<std::shared_ptr<ShopProduct>> PurchaseButtonComponent::MakePurchase(int quantity) {
  // Looked up at the purchase rather than kept, so what is bought is the product that the cell
  // holds at that moment.
  auto* cell = Parent ? Parent->Get<ShopProductComponent>() : nullptr;
  if (!cell)
    throw std::runtime_error("The ShopSelf Prefab does not have a ShopProductComponent script attached");
  const auto bought = ShopController::Buy(cell->Product, Currency, quantity);
  // The handler hangs on a branch of its own. The promise returned is the purchase itself, so the
  // caller still learns of a failure that was logged here.
  bought.Catch([](const Error& error) { HullanLog::Log(error.message()); });
  return bought;
}

}  // namespace Velkor::Services::MetaGame::Shop

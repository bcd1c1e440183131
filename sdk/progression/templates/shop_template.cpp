/*
 * Builds the shop's screen in three levels: shelves from the catalogue, product cells from each
 * category, and purchase buttons from each product's prices. Each level is filled by the Init of
 * the one above or by a promise it waits for. What is not for sale drops out on the way:
 * categories by Buyable, products by NotBuyable, currencies by a zero price. Failures while
 * loading the catalogue end in the log.
 */
#include "sdk/progression/templates/shop_template.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sdk/progression/ui/loaded_sprite.h"
#include "sdk/shop/shop_controller.h"

namespace Velkor::Template::Shop {
namespace {

using engine::Ref;
using Services::MetaGame::Shop::EmptyContainer;
using Services::MetaGame::Shop::MakeCell;
using Services::MetaGame::Shop::ShopCategory;
using Services::MetaGame::Shop::ShopController;
using Services::MetaGame::Shop::ShopProductComponent;
using Services::UI::Scenix::LogFailure;
using Services::UI::Scenix::ShowWhenLoaded;

constexpr const char* kNoProductComponent =
    "The ShopProduct Prefab does not have a ShopProductComponent script attached";

}  // namespace

void CustomShopShelvesComponent::OnFirstFrame() {
  if (!DefaultShopShelfPrefab) throw std::runtime_error("ShopProduct Prefab was not defined");
  EmptyContainer(*ShelvesContainer);
  ShopController::GetCatalogue(false)
      .Then([self = Ref(this)](const ShopController::Catalogue& catalogue) {
        // The screen may be closed before the catalogue arrives; no shelf is made then.
        if (!self) return;
        for (const auto& [id, category] : catalogue->Catalogue) {
          if (category->Buyable) self->InitShelf(category);
        }
      })
      .Catch(LogFailure);
}

void CustomShopShelvesComponent::InitShelf(const std::shared_ptr<ShopCategory>& category) {
  // Checked here as well because InitShelf is public and can be called without the catalogue loop.
  if (!category->Buyable) return;
  MakeCell<CustomShopShelfComponent>(*ShelvesContainer, DefaultShopShelfPrefab,
                                     "The ShopSelf Prefab does not have a CustomShopShelfComponent script "
                                     "attached")
      .Init(category->CategoryId);
}

Promise<RecordList<ShopProduct>> CustomShopShelfComponent::GetProducts() {
  return ShopController::GetCategory(CategoryId)
      .Then([self = Ref(this)](const ShopController::Category& category) {
        // A category that is missing and one that is not for sale reject with the same text.
        if (!category || !category->Buyable) throw std::runtime_error("This Category is not buyable");
        if (self && self->CategoryNameView) self->CategoryNameView->SetText(category->Name);
        RecordList<ShopProduct> onSale = category->GetOrderedProducts();
        std::erase_if(onSale, [](const auto& product) { return product->NotBuyable; });
        return onSale;
      });
}

void CustomShopProductComponent::Init(const std::shared_ptr<ShopProduct>& product) {
  ShopProductComponent::Init(product);
  if (ProductTitle) ProductTitle->SetText(product->ProductId);
  ShowWhenLoaded(product->GetIcon(), ProductImage, ProductPlaceHolder);
  // Without a button prefab or a container, the cell still shows its title and icon.
  if (!PurchaseButtonPrefab || !PurchaseButtonsContainer) return;
  // Emptied first, so that a second Init does not add its buttons to the earlier ones.
  EmptyContainer(*PurchaseButtonsContainer);
  for (const auto& [currency, price] : product->GetPrices()) {
    // Prices of 100 in one currency and 0 in another give a single button.
    if (price.Amount == 0) continue;
    MakeCell<CustomPurchaseButtonComponent>(*PurchaseButtonsContainer, PurchaseButtonPrefab,
                                            kNoProductComponent)
        .Init(object(), currency);
  }
}

void CustomPurchaseButtonComponent::Init(engine::SceneObject& parent, CURRENCY currency) {
  PurchaseButtonComponent::Init(parent, currency);
  // The parent must carry the product cell, since the price below is read from that cell's
  // product.
  const auto* cell = parent.Get<ShopProductComponent>();
  if (!cell) throw std::runtime_error(kNoProductComponent);
  if (!AmountCurrencyComponent) return;
  auto& amount = *AmountCurrencyComponent;
  // The currency is set before the settings are requested and before the amount's own Init, so
  // both work with this button's currency.
  amount.Currency = currency;
  // With no active settings, the button keeps its colour.
  if (const auto* setting = amount.GetActiveSettings()) {
    if (auto* image = object().Get<engine::ui::Image>()) image->SetColor(setting->BaseColor);
  }
  if (amount.CurrencyAmount)
    amount.CurrencyAmount->SetText(std::to_string(cell->Product->GetPrice(currency)));
  amount.Init();
}

}  // namespace Velkor::Template::Shop

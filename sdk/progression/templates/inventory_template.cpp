/*
 * Builds the inventory's shelves from the shop's catalogue and keeps one selection mark per
 * category in step with taps. The shelves component makes a shelf for each accepted category, each
 * shelf fetches its own products, and each cell gets a Master reference back to the shelves
 * component. A tap goes from the cell to Master, which clears the category's marks, and then to
 * the shop. The mark on screen is the cell's Selected flag, while the shop's answer lives in the
 * product's Activated flag; RedrawSelection brings the first back to the second.
 */
#include "sdk/progression/templates/inventory_template.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "sdk/progression/ui/loaded_sprite.h"
#include "sdk/shop/shop_category.h"
#include "sdk/shop/shop_controller.h"

namespace Velkor::Template::Inventory {
namespace {

using engine::Error;
using engine::Inactive;
using engine::Ref;
using Services::MetaGame::Shop::EmptyContainer;
using Services::MetaGame::Shop::MakeCell;
using Services::MetaGame::Shop::ShopController;

void Show(const Ref<engine::ui::Image>& image, bool shown) {
  if (image) image->object().SetActive(shown);
}

}  // namespace

void CustomInventoryShelvesComponent::OnFirstFrame() {
  if (!DefaultInventoryShelfPrefab) throw std::runtime_error("ShopProduct Prefab was not defined");
  // Whatever the scene left in the container is removed before the first shelf is made.
  EmptyContainer(*ShelvesContainer);
  InitCatalogue(false).Catch([](const Error& error) { engine::Log::Error("{}", error.message()); });
}

Promise<> CustomInventoryShelvesComponent::InitCatalogue(bool reset) {
  return ShopController::GetCatalogue(reset).Then(
      [self = Ref(this)](const ShopController::Catalogue& catalogue) {
        // The component may be destroyed before the catalogue arrives, hence the Ref in place of a
        // bare pointer.
        if (!self) return;
        for (const auto& [id, category] : catalogue->Catalogue) {
          // ValidCat only filters: shelves follow the catalogue's order, not the order of this
          // list.
          if (std::ranges::find(self->ValidCat, category->CategoryId) != self->ValidCat.end()) {
            self->InitShelf(category);
          }
        }
      });
}

void CustomInventoryShelvesComponent::InitShelf(const std::shared_ptr<ShopCategory>& category) {
  if (category->Buyable) return;
  auto& shelf = MakeCell<CustomInventoryShelfComponent>(
      *ShelvesContainer, DefaultInventoryShelfPrefab,
      "The ShopSelf Prefab does not have a CustomShopShelfComponent script attached");
  // Cells that the shelf makes later, once its category has arrived, are handed this too.
  shelf.Master = *this;
  // The promise is not awaited, so products may still be missing when the lines below run.
  shelf.Init(category->CategoryId);
  // This walks the whole container, earlier shelves included; they receive the same Master again,
  // which changes nothing.
  for (const auto& cell :
       ShelvesContainer->GetAllInChildren<CustomInventoryProductComponent>(Inactive::Include)) {
    cell->Master = *this;
  }
  engine::ui::Layout::RebuildNow(*ShelvesContainer);
}

std::vector<Ref<CustomInventoryShelfComponent>> CustomInventoryShelvesComponent::ShelvesOf(
    const std::string& categoryId) const {
  auto shelves = ShelvesContainer->GetAllInChildren<CustomInventoryShelfComponent>(Inactive::Include);
  // Shelves are matched by the id that Init gave them. Inactive ones were gathered too, so a
  // hidden shelf does not keep an outdated mark.
  std::erase_if(shelves, [&](const auto& shelf) { return shelf->CategoryId != categoryId; });
  return shelves;
}

void CustomInventoryShelvesComponent::Refresh(const ShopCategory& category) {
  for (const auto& shelf : ShelvesOf(category.CategoryId)) {
    for (const auto& cell :
         shelf->ProductsContainer->GetAllInChildren<CustomInventoryProductComponent>(Inactive::Include)) {
      if (cell->Selected) cell->UnSelect();
    }
  }
}

void CustomInventoryShelvesComponent::RedrawSelection(const std::string& categoryId) {
  for (const auto& shelf : ShelvesOf(categoryId)) {
    for (const auto& cell :
         shelf->ProductsContainer->GetAllInChildren<CustomInventoryProductComponent>(Inactive::Include)) {
      // A cell that has not been given a product yet counts as not selected.
      if (cell->Product && cell->Product->Activated) {
        cell->SetSelected();
      } else {
        cell->UnSelect();
      }
    }
  }
}

Promise<RecordList<ShopProduct>> CustomInventoryShelfComponent::GetProducts() {
  // The id is captured by value, so the error can name the category even when the shelf is gone.
  return ShopController::GetCategory(CategoryId)
      .Then([self = Ref(this), id = CategoryId](const ShopController::Category& category) {
        if (!category) throw std::runtime_error(Services::MetaGame::Shop::ShopSDK::NoCategoryText(id));
        if (self && self->CategoryNameView) self->CategoryNameView->SetText(category->Name);
        RecordList<ShopProduct> products;
        for (const auto& [id, product] : category->Products) products.push_back(product);
        return products;
      });
}

void CustomInventoryShelfComponent::OnProductMade(Services::MetaGame::Shop::ShopProductComponent& cell) {
  // Cells of another component type are left alone, as they have no Master to set.
  if (auto* product = dynamic_cast<CustomInventoryProductComponent*>(&cell)) product->Master = Master;
}

void CustomInventoryProductComponent::Init(const std::shared_ptr<ShopProduct>& product) {
  ShopProductComponent::Init(product);
  // The cover is only taken away here; for a product not owned, it stays as the prefab has it.
  if (product->IsOwned()) Show(Overlay, false);
  if (Amount) Amount->SetText(std::to_string(product->Quantity));
  if (product->Activated) SetSelected();
  // The product holds its category weakly, so it can be gone; the badge is then left as it is.
  const auto category = product->Category.lock();
  if (product->IsOwned() && category && category->MultiOwnership) ShowBadge();
  if (ProductTitle) ProductTitle->SetText(product->ProductId);
  Services::UI::Scenix::ShowWhenLoaded(product->GetIcon(), ProductImage, ProductPlaceHolder);
}

void CustomInventoryProductComponent::SetSelected() {
  Selected = true;
  Show(SelectedOverlay, true);
}

void CustomInventoryProductComponent::UnSelect() {
  Selected = false;
  Show(SelectedOverlay, false);
}

void CustomInventoryProductComponent::ShowBadge() {
  if (Badge) Badge->SetActive(true);
}

void CustomInventoryProductComponent::OnClick() {
  if (!Product) return;
  const auto category = Product->Category.lock();
  const bool multiple = category && category->MultiOwnership;
  // An unowned product passes only when its category allows multiple ownership. With the category
  // gone, multiple is false and only an owned product passes.
  if (!Product->IsOwned() && !multiple) return;
  // Refresh must come before SetSelected: it unselects every marked cell of the category, and in
  // the reverse order would wipe the new mark too.
  if (Master && category) Master->Refresh(*category);
  SetSelected();
  // The mark moves before the shop answers; a refusal puts it back where the shop's flags say.
  ShopController::ActivateProduct(Product).Catch(
      [master = Master, categoryId = Product->CategoryId](const Error&) {
        // Master and the category id are captured instead of the cell, so the redraw does not
        // depend on the cell still existing.
        if (master) master->RedrawSelection(categoryId);
      });
}

}  // namespace Velkor::Template::Inventory

#pragma once

#include <string>
#include <vector>

#include "sdk/shop/scenix/shop_components.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

// A ready-made inventory: a shelf for each listed category that is not sold, with what the player owns and
// how many, and the product in use in each category, which a tap changes.
namespace Velkor::Template::Inventory {

using Services::MetaGame::Shop::ShopCategory;
using Services::MetaGame::Shop::ShopProduct;

class CustomInventoryShelfComponent;

/// Fills its container with a shelf for each category of `ValidCat` that is not for sale.
class CustomInventoryShelvesComponent final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::SceneObject> ShelvesContainer;
  engine::Template DefaultInventoryShelfPrefab;
  std::vector<std::string> ValidCat = {"character_outfits", "spells",     "maps",
                                       "flag_shapes",       "flag_icons", "character_shapes"};

  Promise<> InitCatalogue(bool reset);
  /// Nothing for a category that is for sale.
  void InitShelf(const std::shared_ptr<ShopCategory>& category);
  /// Unselects every product of the category.
  void Refresh(const ShopCategory& category);
  /// Shows as selected exactly the products of the category that are activated.
  void RedrawSelection(const std::string& categoryId);

 private:
  void OnFirstFrame() override;
  std::vector<engine::Ref<CustomInventoryShelfComponent>> ShelvesOf(const std::string& categoryId) const;
};

/// One category's products, all of them, in the category's order.
class CustomInventoryShelfComponent final : public Services::MetaGame::Shop::ShopShelfComponent {
 public:
  /// Set at run time.
  std::string CategoryId;
  engine::Ref<CustomInventoryShelvesComponent> Master;
  // Set by the scene.
  engine::Ref<engine::ui::Label> CategoryNameView;

  Promise<> Init(const std::string& categoryId) {
    CategoryId = categoryId;
    return ShopShelfComponent::Init();
  }
  Promise<RecordList<ShopProduct>> GetProducts() override;

 private:
  void OnProductMade(Services::MetaGame::Shop::ShopProductComponent& cell) override;
};

/// A product with what the player has of it: the cover of one not owned, the count, the badge of one held
/// many times over, and the mark of the one in use.
class CustomInventoryProductComponent final : public Services::MetaGame::Shop::ShopProductComponent {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Label> ProductTitle;
  engine::Ref<engine::ui::Image> ProductImage;
  engine::Ref<engine::ui::Image> ProductPlaceHolder;
  engine::Ref<engine::ui::Image> Overlay;
  /// Set at run time.
  engine::Ref<CustomInventoryShelvesComponent> Master;
  // Set by the scene.
  engine::Ref<engine::ui::Image> SelectedOverlay;
  engine::Ref<engine::SceneObject> Badge;
  engine::Ref<engine::ui::Label> Amount;
  /// Run time.
  bool Selected = false;

  void Init(const std::shared_ptr<ShopProduct>& product) override;
  void SetSelected();
  void UnSelect();
  void ShowBadge();
  /// Selects the product at once and asks the shop to use it; a refusal redraws the shelf from the shop.
  void OnClick();
};

}  // namespace Velkor::Template::Inventory

#pragma once

#include <string>

#include "sdk/shop/money/scenix/money_components.h"
#include "sdk/shop/scenix/shop_components.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

// A ready-made shop: a shelf for each category on sale, a cell for each product on sale, and a button for
// each currency that the product costs something in.
namespace Velkor::Template::Shop {

using Services::MetaGame::Shop::CURRENCY;
using Services::MetaGame::Shop::ShopProduct;

/// Fills its container with a shelf for each buyable category, in the catalogue's order.
class CustomShopShelvesComponent final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::SceneObject> ShelvesContainer;
  engine::Template DefaultShopShelfPrefab;

  /// Nothing for a category that is not for sale.
  void InitShelf(const std::shared_ptr<Services::MetaGame::Shop::ShopCategory>& category);

 private:
  void OnFirstFrame() override;
};

/// One category's products on sale, in the shop's order.
class CustomShopShelfComponent final : public Services::MetaGame::Shop::ShopShelfComponent {
 public:
  /// Set at run time.
  std::string CategoryId;
  // Set by the scene.
  engine::Ref<engine::ui::Label> CategoryNameView;

  Promise<> Init(const std::string& categoryId) {
    CategoryId = categoryId;
    return ShopShelfComponent::Init();
  }
  /// Rejects with "This Category is not buyable" for one that is not.
  Promise<RecordList<ShopProduct>> GetProducts() override;
};

/// A product's title, icon and purchase buttons.
class CustomShopProductComponent final : public Services::MetaGame::Shop::ShopProductComponent {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Label> ProductTitle;
  engine::Ref<engine::ui::Image> ProductImage;
  engine::Template PurchaseButtonPrefab;
  engine::Ref<engine::SceneObject> PurchaseButtonsContainer;
  engine::Ref<engine::ui::Image> ProductPlaceHolder;

  void Init(const std::shared_ptr<ShopProduct>& product) override;
};

/// Shows the price in one currency, in that currency's look.
class CustomPurchaseButtonComponent final : public Services::MetaGame::Shop::PurchaseButtonComponent {
 public:
  // Set by the scene.
  engine::Ref<Services::MetaGame::Money::Scenix::AmountCurrencyComponent> AmountCurrencyComponent;

  void Init(engine::SceneObject& parent, CURRENCY currency) override;
};

}  // namespace Velkor::Template::Shop

#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"
#include "sdk/core/names.h"
#include "sdk/shop/shop_product.h"

// The pieces from which a screen shows the shop: a cell per product, shelves that fill themselves with
// cells, and the buttons that buy. Cells are copies of a template; the screens that derive from these draw
// them. Every callback that can outlive its component holds a `Ref`, so a screen closed while the catalogue
// loads is left alone.
namespace Velkor::Services::MetaGame::Shop {

/// One product's cell.
class ShopProductComponent : public engine::Behaviour {
 public:
  /// Set by `Init`: the catalogue's own object.
  std::shared_ptr<ShopProduct> Product;

  /// Subclasses draw the cell, after this.
  virtual void Init(const std::shared_ptr<ShopProduct>& product) { Product = product; }
};

/// Makes one `T` cell from `prefab` under `container`, or throws `missing` when the copy has no `T`.
template <class T>
T& MakeCell(engine::SceneObject& container, const engine::Template& prefab, const char* missing) {
  T* cell = container.Instantiate(prefab).GetInChildren<T>(engine::Inactive::Include);
  if (!cell) throw std::runtime_error(missing);
  return *cell;
}

/// Destroys what `container` holds, at once, so that the cells made next are the only ones.
void EmptyContainer(engine::SceneObject& container);

/// Every product of the catalogue, in the catalogue's order, and nothing else.
class ShopManager final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::SceneObject> ProductsContainer;
  engine::Template DefaultShopProductPrefab;

  void InitProduct(const std::shared_ptr<ShopProduct>& product);

 private:
  void OnFirstFrame() override;
};

/// A row of cells over the products that a subclass picks. It waits to be told to `Init`.
class ShopShelfComponent : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::SceneObject> ProductsContainer;
  engine::Template ShopProductPrefab;

  virtual Promise<RecordList<ShopProduct>> GetProducts() = 0;

  /// Empties the container, then makes a cell for each product. Throws without a template; settles once the
  /// cells are made, logging a failure.
  Promise<> Init();
  void InitProduct(const std::shared_ptr<ShopProduct>& product);

 protected:
  /// Each cell as it is made, drawn already.
  virtual void OnProductMade(ShopProductComponent& /*cell*/) {}
};

/// Buys the product of the cell that it lies in, once a click.
class PurchaseButtonComponent : public engine::Behaviour {
 public:
  /// Set by `Init`: the cell.
  engine::Ref<engine::SceneObject> Parent;
  CURRENCY Currency = CURRENCY::PREMIUM;

  virtual void Init(engine::SceneObject& parent, CURRENCY currency);
  void OnClicked() { MakePurchase(1); }
  /// The shop's answer; a refusal is logged as well.
  Promise<std::shared_ptr<ShopProduct>> MakePurchase(int quantity);

 protected:
  /// Hears the button on its own object.
  void OnFirstFrame() override;
};

}  // namespace Velkor::Services::MetaGame::Shop

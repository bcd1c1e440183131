/*
 * Builds two developer screens, one with a shop and wallet controls, the other with the inventory.
 * Each gives an SDK component a container and a shelf template, and leaves the shelves to it.
 */
#include "content/scenes/shop_scenes.h"

#include "content/services/currency_look.h"
#include "content/services/service_looks.h"
#include "content/services/shop_templates.h"
#include "content/ui/builders.h"
#include "sdk/progression/templates/inventory_template.h"
#include "sdk/progression/templates/shop_template.h"

namespace content {
namespace {

using engine::SceneObject;
using Velkor::Template::Inventory::CustomInventoryShelvesComponent;
using Velkor::Template::Shop::CustomShopShelvesComponent;

constexpr float kModifierHeight = 56;
constexpr float kModifierGap = 10;

void BuildShopTest(SceneObject& root) {
  const Box screen = DeveloperScreen(root, "ShopTest", "SHOP TEST");
  Wallets(screen);

  // Three rows of 56 and two gaps of 10 make 188. The 3 is not taken from `kWalletCurrencies`, so
  // it has to be kept equal to that list's length.
  const float modifiersHeight = 3 * kModifierHeight + 2 * kModifierGap;
  const Box modifiers = Column(screen, "WalletModifiers", kModifierGap)
                            .Sized(400, modifiersHeight)
                            .At(ui::kBottom, 0, theme::kMargin);
  for (const CURRENCY currency : kWalletCurrencies) WalletModifierRow(modifiers, currency);

  auto& shop = screen.Add<CustomShopShelvesComponent>();
  // The lower inset is the column's height plus two margins: one beneath the column, one between
  // it and the shelves.
  shop.ShelvesContainer = ShelfPage(screen, 150, modifiersHeight + 2 * theme::kMargin).object();
  shop.DefaultShopShelfPrefab = ShopShelf();
}

void BuildInventoryTest(SceneObject& root) {
  const Box screen = DeveloperScreen(root, "InventoryTest", "INVENTORY TEST");
  auto& inventory = screen.Add<CustomInventoryShelvesComponent>();
  inventory.ShelvesContainer = ShelfPage(screen, 150, theme::kMargin).object();
  inventory.DefaultInventoryShelfPrefab = InventoryShelf();
}

}  // namespace

engine::Template ShopTestScene() { return {"ShopTest", BuildShopTest}; }
engine::Template InventoryTestScene() { return {"InventoryTest", BuildInventoryTest}; }

}  // namespace content

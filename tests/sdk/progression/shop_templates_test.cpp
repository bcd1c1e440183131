/*
 * Builds the shop and inventory screens from bare templates and reads back which shelves and cells
 * they made. ShelfOf supplies the shelf and cell prefabs, a screen is set up while inactive and
 * then switched on, and a few frames let the catalogue load and the shelves fill. Shown turns the
 * result into text for comparison. The later tests cover loads that end late, fail, or outlive
 * their screen, and a shelf prefab without its component.
 */
#include "sdk/progression/templates/inventory_template.h"
#include "sdk/progression/templates/shop_template.h"
#include "tests/sdk/shop/shop_test.h"

namespace Velkor::Template {
namespace {

using engine::SceneObject;
using Inventory::CustomInventoryProductComponent;
using Inventory::CustomInventoryShelfComponent;
using Inventory::CustomInventoryShelvesComponent;
using Shop::CustomShopShelfComponent;
using Shop::CustomShopShelvesComponent;

/// Shelves with bare cells: what the screens show, without their looks.
class ShopTemplates : public Services::MetaGame::Shop::ShopTest {
 protected:
  template <class Shelf, class Cell>
  static engine::Template ShelfOf() {
    // The function in a template runs for each object made from it, so each shelf gets its own
    // container and cell prefab.
    return {"Shelf", [](SceneObject& root) {
              auto& shelf = root.Add<Shelf>();
              shelf.ProductsContainer = root.AddChild("Products");
              shelf.ShopProductPrefab = {"Cell", [](SceneObject& cell) { cell.Add<Cell>(); }};
            }};
  }

  /// Each shelf as "category: product product ...".
  template <class Shelf>
  static std::vector<std::string> Shown(const SceneObject& container) {
    std::vector<std::string> shelves;
    for (const auto& shelf : container.GetAllInChildren<Shelf>()) {
      // A shelf without products would read as its category and a colon alone.
      std::string line = shelf->CategoryId + ":";
      for (const auto& cell : shelf->ProductsContainer->Children()) {
        // Asks for the base component, which serves both shop and inventory cells. The word
        // `template` is needed because the cell's type depends on Shelf.
        line +=
            " " + cell->template Require<Services::MetaGame::Shop::ShopProductComponent>().Product->ProductId;
      }
      shelves.push_back(line);
    }
    return shelves;
  }

  CustomInventoryShelvesComponent& Inventory(std::vector<std::string> validCat) {
    SceneObject& screen = NewObject("Inventory");
    // The component must not start before its container, prefab and categories are set; activating
    // the screen afterwards starts it with all of them in place.
    screen.SetActive(false);
    auto& inventory = screen.Add<CustomInventoryShelvesComponent>();
    inventory.ShelvesContainer = screen.AddChild("Shelves");
    inventory.DefaultInventoryShelfPrefab =
        ShelfOf<CustomInventoryShelfComponent, CustomInventoryProductComponent>();
    inventory.ValidCat = std::move(validCat);
    screen.SetActive(true);
    RunFrames(3);
    return inventory;
  }
};

TEST_F(ShopTemplates, TheShopHasAShelfForEachCategoryOnSaleWithItsProductsInTheShopsOrder) {
  SceneObject& screen = NewObject("Shop");
  screen.SetActive(false);
  auto& shop = screen.Add<CustomShopShelvesComponent>();
  shop.ShelvesContainer = screen.AddChild("Shelves");
  shop.DefaultShopShelfPrefab = ShelfOf<CustomShopShelfComponent, Shop::CustomShopProductComponent>();
  screen.SetActive(true);
  RunFrames(3);
  // Both the order of the shelves and that of the products within them are compared. "tags" has no
  // shelf here, which is why the inventory test below can show it.
  EXPECT_THAT(Shown<CustomShopShelfComponent>(*shop.ShelvesContainer),
              testing::ElementsAre("skins: dragon clown pirate knight robot ninja phantom runner",
                                   "trails: rainbow smoke sparks", "boosts: shield speed",
                                   "product_packs: traveller starter", "chests: wooden"));
}

TEST_F(ShopTemplates, TheInventoryHasAShelfForEachListedCategoryThatIsNotOnSale) {
  // Of the first list, "skins" and "boosts" are on sale and so left to the shop. The last row
  // names two categories that have no shelf in the shop either, and still yields none.
  const struct {
    std::vector<std::string> validCat;
    std::vector<std::string> shown;
  } cases[] = {{{"skins", "tags", "boosts"}, {"tags: rookie champion"}},
               {{"skins"}, {}},
               {{}, {}},
               {{"character_outfits", "spells"}, {}}};
  for (const auto& [validCat, shown] : cases) {
    const auto& inventory = Inventory(validCat);
    EXPECT_EQ(Shown<CustomInventoryShelfComponent>(*inventory.ShelvesContainer), shown)
        << testing::PrintToString(validCat);
    for (const auto& cell : inventory.ShelvesContainer->GetAllInChildren<CustomInventoryProductComponent>()) {
      EXPECT_EQ(cell->Master.get(), &inventory);
    }
  }
}

TEST_F(ShopTemplates, CellsMadeOnceTheirCategoryHasArrivedAreHandedTheInventoryToo) {
  // No category is listed, so the screen makes no shelf of its own and the cells found later come
  // from InitShelf alone.
  auto& inventory = Inventory({});
  const auto tags = std::make_shared<Services::MetaGame::Shop::ShopCategory>();
  tags->CategoryId = "tags";
  // The catalogue is not read yet: the shelf's cells come frames later.
  Services::MetaGame::Shop::ShopSDK::Reset();
  inventory.InitShelf(tags);
  EXPECT_TRUE(inventory.ShelvesContainer->GetAllInChildren<CustomInventoryProductComponent>().empty());
  RunFrames(3);
  const auto cells = inventory.ShelvesContainer->GetAllInChildren<CustomInventoryProductComponent>();
  // Stops here if no cells came, since the loop below would then pass without checking anything.
  ASSERT_EQ(cells.size(), 2u);
  for (const auto& cell : cells) EXPECT_EQ(cell->Master.get(), &inventory);
}

TEST_F(ShopTemplates, ABrokenCatalogueLeavesBothScreensEmptyAndSaysWhy) {
  AllowError("No shop catalogue was found");
  Ship(Services::MetaGame::Shop::ShopCatalogue::FILE_PATH, "[{\"skins\": ");
  // Starts the engine anew so that the broken file is what gets read. Each of the two screens then
  // logs the failure once, hence the count of 2.
  StartEngine();
  const auto& inventory = Inventory({"tags"});
  SceneObject& screen = NewObject("Shop");
  screen.SetActive(false);
  auto& shop = screen.Add<CustomShopShelvesComponent>();
  shop.ShelvesContainer = screen.AddChild("Shelves");
  shop.DefaultShopShelfPrefab = ShelfOf<CustomShopShelfComponent, Shop::CustomShopProductComponent>();
  screen.SetActive(true);
  RunFrames(3);
  EXPECT_EQ(inventory.ShelvesContainer->childCount(), 0);
  EXPECT_EQ(shop.ShelvesContainer->childCount(), 0);
  EXPECT_EQ(CountLogged("No shop catalogue was found"), 2);
}

TEST_F(ShopTemplates, AScreenClosedWhileItsProductsLoadIsLeftAlone) {
  auto& inventory = Inventory({});
  const auto tags = std::make_shared<Services::MetaGame::Shop::ShopCategory>();
  tags->CategoryId = "tags";
  // Forgetting the catalogue makes InitShelf wait for a new read, so the screen can be destroyed
  // before the products arrive.
  Services::MetaGame::Shop::ShopSDK::Reset();
  inventory.InitShelf(tags);
  // From here on `inventory` refers to a destroyed component and must not be used.
  inventory.object().DestroyNow();
  // What arrives afterwards finds nothing to fill, and nothing fails.
  RunFrames(3);
  // Proves that the load did finish, so the missing error is not due to a read that never ended.
  EXPECT_TRUE(Catalogue()->IsComplete);
  EXPECT_EQ(CountLogged("has been destroyed"), 0);
}

TEST_F(ShopTemplates, AShelfTemplateWithoutItsComponentStopsTheBuildAndSaysSo) {
  AllowError("The ShopSelf Prefab does not have a CustomShopShelfComponent script attached");
  SceneObject& screen = NewObject("Shop");
  screen.SetActive(false);
  auto& shop = screen.Add<CustomShopShelvesComponent>();
  shop.ShelvesContainer = screen.AddChild("Shelves");
  shop.DefaultShopShelfPrefab = {"Bare", [](SceneObject&) {}};
  screen.SetActive(true);
  RunFrames(3);
  // The first bare shelf stays and the build ends there: one child and one message, although the
  // shop has several categories on sale.
  EXPECT_EQ(shop.ShelvesContainer->childCount(), 1);
  EXPECT_EQ(CountLogged("The ShopSelf Prefab does not have a CustomShopShelfComponent script attached"), 1);
}

}  // namespace
}  // namespace Velkor::Template

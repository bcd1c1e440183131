/*
 * Drives the SDK's shop and inventory scenes through their cells and wallets, then checks the
 * pictures that the shipped data refers to. Cells and shelves are found by component type and
 * turned into short strings, such as a product with its prices, so that a whole screen compares as
 * one list. Purchases and selections go in by taps and are confirmed both on the screen and in the
 * shop controller. Launching the same scene again shows that the result was saved.
 */
#include <algorithm>
#include <filesystem>

#include "content/tools/data_icons.h"
#include "content/tools/shipped_pictures.h"
#include "content/ui/theme.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/probe.h"
#include "engine/ui/widget.h"
#include "foundation/core/console_tag_enabler_object.h"
#include "foundation/core/hullan_log.h"
#include "sdk/core/media/media.h"
#include "sdk/progression/templates/inventory_template.h"
#include "sdk/progression/templates/shop_template.h"
#include "sdk/shop/shop_controller.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

using engine::Inactive;
using engine::Scenes;
using engine::ui::TextOf;
using Velkor::Services::MetaGame::Shop::ShopController;
using Velkor::Services::MetaGame::Shop::ShopProductComponent;
using Velkor::Template::Inventory::CustomInventoryProductComponent;
using Velkor::Template::Inventory::CustomInventoryShelfComponent;
using Velkor::Template::Shop::CustomPurchaseButtonComponent;
using Velkor::Template::Shop::CustomShopProductComponent;
using Velkor::Template::Shop::CustomShopShelfComponent;

class SdkShopScreens : public GameTest {
 protected:
  /// The cell of that product, named after it so that it can be tapped.
  template <class Cell>
  static Cell& CellOf(const std::string& productId) {
    // Inactive cells are searched too, and a cell without a product is passed over. If nothing
    // matches, the exception fails the test with the product's name.
    for (const auto& cell : Scenes::FindAll<Cell>(Inactive::Include)) {
      if (cell->Product && cell->Product->ProductId == productId) {
        // The new name stays on the object. Some tests call this and drop the result, just so that
        // the following TapOn can find the cell by its product.
        cell->object().SetName(productId);
        return *cell;
      }
    }
    throw std::runtime_error("No cell shows " + productId);
  }
  template <class Shelf>
  static std::vector<std::string> Shelves() {
    std::vector<std::string> ids;
    for (const auto& shelf : Scenes::FindAll<Shelf>()) ids.push_back(shelf->CategoryId);
    return ids;
  }
  /// "courier: SOFT 60, COINS 600".
  static std::string Prices(const ShopProductComponent& cell) {
    std::string line = cell.Product->ProductId + ":";
    // A product without a price yields no buttons, and its line ends at the colon, as in
    // "tracksuit:".
    for (const auto& button : cell.object().GetAllInChildren<CustomPurchaseButtonComponent>()) {
      line += fmt::format(" {} {}", Velkor::Services::MetaGame::Shop::NameOf(button->Currency),
                          button->AmountCurrencyComponent->CurrencyAmount->text());
    }
    return line;
  }
  // Asks the controller rather than the cell, so a screen that merely looks right is not enough.
  int Owned(const std::string& categoryId, const std::string& productId) {
    return Await(ShopController::GetProduct(categoryId, productId))->Quantity;
  }
  // Adds money through the scene's own controls, whose names contain the currency: SOFT leads to
  // ModifierSOFT/Amount and ModifierSOFT/Add.
  void Earn(const std::string& currency, const std::string& amount) {
    TapOn("Modifier" + currency + "/Amount");
    Type(amount);
    TapOn("Modifier" + currency + "/Add", .2);
  }
};

TEST_F(SdkShopScreens, TheShopHasACellForEachProductOnSaleInOrderWithAButtonForEachPriceThatIsNotZero) {
  Launch("ShopTest");
  EXPECT_THAT(
      Shelves<CustomShopShelfComponent>(),
      testing::ElementsAre("character_outfits", "character_shapes", "boosts", "product_packs", "chests"));
  const auto& outfits = *Scenes::FindAll<CustomShopShelfComponent>().front();
  EXPECT_EQ(TextOf("Shelf/Heading"), "Outfits");
  std::vector<std::string> cells;
  for (const auto& cell : outfits.ProductsContainer->GetAllInChildren<CustomShopProductComponent>()) {
    cells.push_back(Prices(*cell));
  }
  // Levels sort by their names; the champion's suit is not for sale, and a price of 0 has no button.
  EXPECT_THAT(cells,
              testing::ElementsAre("ninja: PREMIUM 40", "courier: SOFT 60 COINS 600",
                                   "stuntman: PREMIUM 30 SOFT 90 COINS 900", "astronaut: PREMIUM 120",
                                   "tracksuit:", "parkour_hoodie: COINS 250", "windbreaker: SOFT 100"));
  // The windbreaker has one price, 100 soft, so its first button is sure to be the soft one, which
  // is the one that must be teal.
  const auto& soft = *CellOf<CustomShopProductComponent>("windbreaker")
                          .object()
                          .GetInChildren<CustomPurchaseButtonComponent>(Inactive::Include);
  EXPECT_EQ(soft.object().Require<engine::ui::Image>().color(), content::theme::kTeal);
  EXPECT_TRUE(CellOf<CustomShopProductComponent>("ninja").ProductImage->object().activeInHierarchy());
}

// True only if the rectangles share some area. Touching edges do not count: spans of 0 to 100 and
// 100 to 200 give a low of 100 and a high of 100, and 100 < 100 is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  const engine::Vec2 low = glm::max(a.min(), b.min()), high = glm::min(a.max(), b.max());
  return low.x < high.x && low.y < high.y;
}

TEST_F(SdkShopScreens, ACellsButtonsLeaveItsNameAndPictureClearEvenWithAPriceInEachCurrency) {
  Launch("ShopTest");
  // The stuntman is priced in premium, soft and coins, which makes his cell the fullest one to lay
  // out.
  auto& stuntman = CellOf<CustomShopProductComponent>("stuntman");
  const auto buttons = stuntman.object().GetAllInChildren<CustomPurchaseButtonComponent>();
  ASSERT_EQ(buttons.size(), 3u);
  const auto rectOf = [](engine::SceneObject& object) { return engine::ui::Widget::Of(object).windowRect(); };
  for (const auto& button : buttons) {
    EXPECT_FALSE(Overlap(rectOf(button->object()), rectOf(stuntman.ProductTitle->object())));
    EXPECT_FALSE(Overlap(rectOf(button->object()), rectOf(stuntman.ProductImage->object())));
    // And the cell holds them.
    const engine::Rect cell = rectOf(stuntman.object()), inside = rectOf(button->object());
    // The far corner is drawn in by one unit, so that a button ending exactly on the cell's far
    // edge still counts as inside.
    EXPECT_TRUE(cell.Contains(inside.min()) && cell.Contains(inside.max() - engine::Vec2(1)));
  }
}

TEST_F(SdkShopScreens, ASoftPurchaseMovesTheWalletAndOneThatTheWalletCannotPayChangesNothing) {
  Launch("ShopTest");
  // The screens log their refusals on the SDK's own source, as a tester sees them once it is turned on.
  foundation::HullanLog::consoleTagEnablerObject().EnableTag(foundation::LogSource::Hullan, true);
  EXPECT_EQ(TextOf("WalletSOFT/Balance"), "0");
  Earn("SOFT", "100");
  EXPECT_EQ(TextOf("WalletSOFT/Balance"), "100");

  CellOf<CustomShopProductComponent>("courier");
  TapOn("courier/PurchaseButton", .2);
  // 100 earned less the courier's 60 leaves 40, which is too little for the 90 asked next.
  EXPECT_EQ(TextOf("WalletSOFT/Balance"), "40");
  EXPECT_EQ(Owned("character_outfits", "courier"), 1);

  // The stuntman's second button asks 90 soft.
  const auto& stuntman = CellOf<CustomShopProductComponent>("stuntman");
  // Children count from 0, so this is the middle one of the premium, soft and coins buttons. A
  // name of its own lets the tap reach it rather than the first.
  stuntman.PurchaseButtonsContainer->Child(1).SetName("StuntmanSoft");
  TapOn("StuntmanSoft", .2);
  EXPECT_EQ(CountLogged("You don't have enough SOFT"), 1);
  EXPECT_EQ(TextOf("WalletSOFT/Balance"), "40");
  EXPECT_EQ(Owned("character_outfits", "stuntman"), 0);

  Launch("ShopTest");
  // The restart must bring back the balance after the purchase, not the 0 that the first launch
  // began with.
  EXPECT_EQ(TextOf("WalletSOFT/Balance"), "40");
}

/// "dash: owned badge 3 selected", as the cell shows it.
std::string Look(const CustomInventoryProductComponent& cell) {
  std::string look = cell.Product->ProductId + ":";
  // The overlay marks what is not owned, so ownership shows by its absence. A product that is
  // neither owned, counted nor selected gives just its name and the colon.
  if (!cell.Overlay->object().activeInHierarchy()) look += " owned";
  if (cell.Badge->activeInHierarchy()) look += " badge " + cell.Amount->text();
  if (cell.SelectedOverlay->object().activeInHierarchy()) look += " selected";
  return look;
}

TEST_F(SdkShopScreens, TheInventoryShowsWhatIsOwnedAndHowManyAndMovesTheSelection) {
  Launch("InventoryTest");
  EXPECT_THAT(Shelves<CustomInventoryShelfComponent>(), testing::ElementsAre("flag_icons", "spells"));
  const auto looks = [] {
    std::vector<std::string> shown;
    for (const auto& cell : Scenes::FindAll<CustomInventoryProductComponent>()) shown.push_back(Look(*cell));
    return shown;
  };
  // Two products are selected at once because each shelf keeps its own selection. Owned flags such
  // as comet have no badge, while owned spells show their count.
  EXPECT_THAT(looks(), testing::ElementsAre("lightning: owned selected", "crown:", "comet: owned",
                                            "phoenix:", "dash: owned badge 3 selected",
                                            "magnet: owned badge 1", "barrier:", "teleport:"));

  CellOf<CustomInventoryProductComponent>("magnet");
  TapOn("magnet", .2);
  // Picking the magnet must take the mark off dash but leave its count of 3, since selecting a
  // spell does not use it up.
  EXPECT_EQ(Look(CellOf<CustomInventoryProductComponent>("dash")), "dash: owned badge 3");
  EXPECT_EQ(Look(CellOf<CustomInventoryProductComponent>("magnet")), "magnet: owned badge 1 selected");
  EXPECT_TRUE(Await(ShopController::GetProduct("spells", "magnet"))->Activated);

  // A flag that is not owned cannot be picked; a spell can, but the shop refuses it, and the mark goes back.
  CellOf<CustomInventoryProductComponent>("crown");
  TapOn("crown", .2);
  // The flag selection has survived both the change among the spells and the tap on a flag that is
  // not owned.
  EXPECT_EQ(Look(CellOf<CustomInventoryProductComponent>("lightning")), "lightning: owned selected");
  CellOf<CustomInventoryProductComponent>("barrier");
  TapOn("barrier", .2);
  EXPECT_EQ(Look(CellOf<CustomInventoryProductComponent>("barrier")), "barrier:");
  EXPECT_EQ(Look(CellOf<CustomInventoryProductComponent>("magnet")), "magnet: owned badge 1 selected");

  Launch("InventoryTest");
  EXPECT_EQ(Look(CellOf<CustomInventoryProductComponent>("magnet")), "magnet: owned badge 1 selected");
  EXPECT_EQ(Look(CellOf<CustomInventoryProductComponent>("dash")), "dash: owned badge 3");
}

TEST_F(SdkShopScreens, EveryIconThatTheShippedDataNamesHasARecordThatDecodes) {
  const std::vector<std::string> urls = content::IconUrlsOf(host().assetsFolder() / "streaming");
  // Guards against a search that finds little or nothing, in which case the loop below would pass
  // without testing anything.
  EXPECT_GT(urls.size(), 20u);
  for (const std::string& url : urls) {
    const auto sprite = Await(sdk::Media::GetSprite(url));
    EXPECT_GT(sprite->texture->width(), 0) << url;
  }
}

TEST_F(SdkShopScreens, EveryShippedPictureIsTheOneItsPainterMakesNow) {
  // Paints the pictures afresh in memory, keyed by the address under which the shipped record of
  // each is loaded.
  const auto pictures = content::PaintShippedPictures();
  EXPECT_GT(pictures.size(), 20u);
  for (const auto& [url, painted] : pictures) {
    const auto record = Await(sdk::Media::GetSprite(url));
    const engine::Bitmap& shipped = record->texture->bitmap();
    const engine::Bitmap& now = painted->texture->bitmap();
    // Every pixel must match exactly. The sizes are compared as well, because a 2 by 8 and a 4 by
    // 4 bitmap both hold 16 pixels and could agree in sequence.
    EXPECT_TRUE(shipped.size() == now.size() && std::ranges::equal(shipped.pixels(), now.pixels()))
        << url << " has changed since frelto-medias last wrote it";
  }
}

}  // namespace
}  // namespace game

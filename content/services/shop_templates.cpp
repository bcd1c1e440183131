/*
 * Holds the builders of the shop's and inventory's objects and wraps each in a template. They
 * nest: a shelf carries the template of its cells, and a shop cell that of its purchase buttons,
 * so the SDK's components can make as many as their data needs. Each builder fills its component's
 * fields with the parts it has just made. ShelfFit then keeps a shelf as tall as its grid, and
 * ShelfPage stacks the shelves in a column that scrolls.
 */
#include "content/services/shop_templates.h"

#include <cmath>

#include "content/services/currency_look.h"
#include "content/services/service_looks.h"
#include "content/ui/builders.h"
#include "engine/ui/scroll_view.h"
#include "sdk/progression/templates/inventory_template.h"
#include "sdk/progression/templates/shop_template.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec2;
using Velkor::Services::MetaGame::Money::Scenix::AmountCurrencyComponent;
using Velkor::Template::Inventory::CustomInventoryProductComponent;
using Velkor::Template::Inventory::CustomInventoryShelfComponent;
using Velkor::Template::Shop::CustomPurchaseButtonComponent;
using Velkor::Template::Shop::CustomShopProductComponent;
using Velkor::Template::Shop::CustomShopShelfComponent;

/// Narrow enough to leave the console's button at the left edge clear.
constexpr float kShelfWidth = 364;
// Shared by the shelf's starting height, the grid's offset and ShelfFit, which have to agree.
constexpr float kHeadingHeight = 40;
constexpr int kColumns = 3;
constexpr float kCellGap = 10;
// Three cells of 114 and two gaps of 10 make 362, which just fits the shelf's 364. A wider cell or
// gap needs a wider shelf.
const Vec2 kShopCell{114, 256};
const Vec2 kInventoryCell{114, 160};
const Vec2 kPurchaseButton{102, 38};
constexpr float kPictureSize = 76;
constexpr float kBadgeSize = 30;

/// Grows a shelf to hold all the rows of its grid.
class ShelfFit final : public engine::Behaviour {
 public:
  ShelfFit(SceneObject& grid, Vec2 cell) : _grid(grid), _cell(cell) {}

 private:
  // Counts afresh after each frame, so cells that were added, removed or switched off need not
  // report it. Inactive children take no room.
  void OnAfterFrame() override {
    int cells = 0;
    for (const auto& child : _grid->Children()) cells += child->active() ? 1 : 0;
    // Seven shop cells give ceil(7 / 3) = 3 rows and a height of 40 + 3 * 256 + 2 * 10 = 828. An
    // empty shelf still counts as one row, which also keeps the gap term from going negative.
    const float rows = std::max(1.f, std::ceil(static_cast<float>(cells) / kColumns));
    const float height = kHeadingHeight + rows * _cell.y + (rows - 1) * kCellGap;
    // Sized only when the height differs, so a shelf that already fits is left alone.
    if (ui::Widget::Of(object()).size().y != height) Box(object()).Sized(kShelfWidth, height);
  }

  engine::Ref<SceneObject> _grid;
  Vec2 _cell;
};

Box Grid(SceneObject& shelf, Vec2 cell) {
  const Box grid(shelf, "Products");
  // Keeps the grid below the heading at the top of the shelf.
  grid.widget().SetOffsetMax({0, -kHeadingHeight});
  auto& layout = grid.Add<ui::GridLayout>();
  layout._cellSize = cell;
  layout._spacing = Vec2(kCellGap);
  layout._constraint = ui::GridLayout::Constraint::FixedColumnCount;
  layout._constraintCount = kColumns;
  layout._alignment = ui::kTop;
  // Added to the shelf, not to the grid, as ShelfFit resizes the object it sits on and counts the
  // children of the one it is given.
  shelf.Add<ShelfFit>(grid, cell);
  return grid;
}

/// Where the icon goes: a dim shirt until it has loaded.
std::pair<ui::Image&, ui::Image&> Picture(SceneObject& cell) {
  // Answers the picture first and the placeholder second; both callers unpack them in that order.
  // The picture begins hidden and without a sprite, so the shirt is what shows at first.
  const Panel placeholder = Icon(cell, Symbol::Shirt, kPictureSize * .6f, theme::kSunk).At(ui::kTop, 0, -18);
  const Panel picture =
      SpriteImage(cell, "Picture", nullptr, Vec2(kPictureSize)).At(ui::kTop, 0, -12).Hidden();
  return {picture.image(), placeholder.Named("Placeholder").image()};
}

// `fromTop` is a positive distance downward. The shop cell's width serves the inventory too, since
// both cells are 114 wide.
ui::Label& Title(SceneObject& cell, float fromTop) {
  return Text::Literal(cell, "Title", {}, theme::kSmall)
      .Sized(kShopCell.x - 12, 26)
      .At(ui::kTop, 0, -fromTop)
      .label();
}

void BuildShopCell(SceneObject& root) {
  Box(root).Sized(kShopCell.x, kShopCell.y);
  CellGround(root);
  auto& cell = root.Add<CustomShopProductComponent>();
  auto [picture, placeholder] = Picture(root);
  cell.ProductImage = picture;
  cell.ProductPlaceHolder = placeholder;
  cell.ProductTitle = Title(root, 92);
  const Box buttons = Column(root, "Buttons", 6).Sized(kPurchaseButton.x, 3 * kPurchaseButton.y + 12);
  // Stacked from the bottom, so a product with one price has its button at the cell's foot. Three
  // buttons and two gaps of 6 take 126, which with the inset of 10 reaches up to 120 from the top,
  // just under the title's end at 92 + 26 = 118.
  buttons.At(ui::kBottom, 0, 10).object().Require<ui::RowLayout>()._alignment = ui::kBottom;
  cell.PurchaseButtonsContainer = buttons.object();
  cell.PurchaseButtonPrefab = PurchaseButton();
}

void BuildPurchaseButton(SceneObject& root) {
  // Its own image takes the colour of the currency.
  const Box button = Box(root).Sized(kPurchaseButton.x, kPurchaseButton.y);
  button.Add<ui::Image>(engine::kWhite, ui::Contour{.cornerRadius = 14});
  Panel(button, "Sheen", engine::kWhite.WithAlpha(.24f), 14).FadingTo(engine::kWhite.WithAlpha(0));
  Panel(button, "Lip", theme::kInk.WithAlpha(.22f), 14)
      .Sized(kPurchaseButton.x - 12, 4)
      .At(ui::kBottom, 0, 2);
  const Box row = Row(button, "Row", 6);
  auto& amount = root.Add<AmountCurrencyComponent>();
  amount.CurrencySettings = CurrencySettings();
  // White on the currency's colour, with the logo's own colours and no name.
  amount.ShowName = amount.NameUseCustomColor = false;
  // Used for the amount alone, as the flag is set for the logo and the amount but cleared for the
  // name, and the logo is to keep its own colours in white.
  amount.CustomColor = engine::kWhite;
  amount.LogoUseCustomColor = amount.AmountUseCustomColor = true;
  amount.CurrencyLogo = SpriteImage(row, "Logo", nullptr, Vec2(28)).image();
  amount.CurrencyAmount = Text::Literal(row, "Price", "0", theme::kBody).Shadowed().label();
  amount.CurrencyName = Text::Literal(row, "Name", {}, theme::kSmall).label();

  auto& purchase = root.Add<CustomPurchaseButtonComponent>();
  // The purchase component works through the amount component on the same object, so that one has
  // to be added first.
  purchase.AmountCurrencyComponent = amount;
  AnswerTaps(root);
}

void BuildShopShelf(SceneObject& root) {
  // Tall enough for one row to begin with; ShelfFit takes over once there are cells.
  Box(root).Sized(kShelfWidth, kHeadingHeight + kShopCell.y);
  auto& shelf = root.Add<CustomShopShelfComponent>();
  shelf.CategoryNameView = ShelfHeading(root, kShelfWidth, kHeadingHeight - 10).label();
  shelf.ProductsContainer = Grid(root, kShopCell).object();
  shelf.ShopProductPrefab = ShopProductCell();
}

void BuildInventoryCell(SceneObject& root) {
  Box(root).Sized(kInventoryCell.x, kInventoryCell.y).Add<ui::Image>(engine::kClear);
  CellGround(root);
  auto& cell = root.Add<CustomInventoryProductComponent>();
  // The order of building is the order of layers: the selected look lies over the ground but under
  // the picture and title, the locked cover over all of these, and the badge over the cover.
  cell.SelectedOverlay = SelectedLook(root).image();
  auto [picture, placeholder] = Picture(root);
  cell.ProductImage = picture;
  cell.ProductPlaceHolder = placeholder;
  cell.ProductTitle = Title(root, 100);
  cell.Overlay = LockedLook(root).image();
  // Stretched from a disc to a pill of 52 by 30 for longer counts, and put at the left because the
  // tick and the padlock use the right corner.
  const Panel badge = CornerBadge(root, "Badge", theme::kCoral, ui::kTopLeft).Sized(52, kBadgeSize).Hidden();
  cell.Badge = badge.object();
  cell.Amount = Text::Literal(badge, "Amount", "0", 19).Filling(6, 0).label();
  // One button serves both: the tap's dip and the component's own action hang on the same click.
  AnswerTaps(root).OnClick.Add(cell, &CustomInventoryProductComponent::OnClick);
}

void BuildInventoryShelf(SceneObject& root) {
  Box(root).Sized(kShelfWidth, kHeadingHeight + kInventoryCell.y);
  auto& shelf = root.Add<CustomInventoryShelfComponent>();
  shelf.CategoryNameView = ShelfHeading(root, kShelfWidth, kHeadingHeight - 10).label();
  shelf.ProductsContainer = Grid(root, kInventoryCell).object();
  shelf.ShopProductPrefab = InventoryProductCell();
}

}  // namespace

// The shop's and the inventory's cells share a name, as do their shelves; the builder is what
// tells them apart.
engine::Template ShopProductCell() { return {"ProductCell", BuildShopCell}; }
engine::Template PurchaseButton() { return {"PurchaseButton", BuildPurchaseButton}; }
engine::Template ShopShelf() { return {"Shelf", BuildShopShelf}; }
engine::Template InventoryProductCell() { return {"ProductCell", BuildInventoryCell}; }
engine::Template InventoryShelf() { return {"Shelf", BuildInventoryShelf}; }

Box ShelfPage(SceneObject& parent, float top, float bottom) {
  const Box page(parent, "Page");
  // Both arguments are positive distances, so `top` is negated to move the upper edge down.
  page.widget().SetOffsets({0, bottom}, {0, -top});
  page.Add<ui::Image>(engine::kClear);
  page.Add<ui::Clipper>();
  const Box shelves = Column(page, "Shelves", 18).Sized(kShelfWidth, 0).At(ui::kTop);
  auto& column = shelves.object().Require<ui::RowLayout>();
  // The column starts with no height and grows with its shelves, which gives the scroll view the
  // length of its content.
  column._fitsContent = true;
  column._padding = 8;
  column._alignment = ui::kTop;
  auto& scroll = page.Add<ui::ScrollView>();
  scroll._content = shelves.widget();
  return shelves;
}

}  // namespace content

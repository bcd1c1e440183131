#include "content/services/shop_templates.h"

#include <cmath>

#include "content/services/currency_look.h"
#include "content/ui/builders.h"
#include "engine/ui/scroll_view.h"
#include "sdk/progression/templates/inventory_template.h"
#include "sdk/progression/templates/shop_template.h"

namespace content {
namespace {

using engine::Color;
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
constexpr float kHeadingHeight = 40;
constexpr int kColumns = 3;
constexpr float kCellGap = 10;
const Vec2 kShopCell{114, 232};
const Vec2 kInventoryCell{114, 160};
const Vec2 kPurchaseButton{102, 38};
constexpr float kPictureSize = 76;
constexpr float kRingWidth = 5;
constexpr float kBadgeSize = 30;

/// Grows a shelf to hold all the rows of its grid.
class ShelfFit final : public engine::Behaviour {
 public:
  ShelfFit(SceneObject& grid, Vec2 cell) : _grid(grid), _cell(cell) {}

 private:
  void OnAfterFrame() override {
    int cells = 0;
    for (const auto& child : _grid->Children()) cells += child->active() ? 1 : 0;
    const float rows = std::max(1.f, std::ceil(static_cast<float>(cells) / kColumns));
    const float height = kHeadingHeight + rows * _cell.y + (rows - 1) * kCellGap;
    if (ui::Widget::Of(object()).size().y != height) Box(object()).Sized(kShelfWidth, height);
  }

  engine::Ref<SceneObject> _grid;
  Vec2 _cell;
};

/// A shelf's heading, as the shop's pages name their kind of items.
ui::Label& Heading(SceneObject& shelf) {
  return Text::Literal(shelf, "Heading", {}, theme::kSmall)
      .Sized(kShelfWidth - 20, kHeadingHeight - 10)
      .At(ui::kTopLeft, 10, 0)
      .Aligned(ui::kLeftSide)
      .Spaced()
      .Colored(theme::kYellow)
      .label();
}

Box Grid(SceneObject& shelf, Vec2 cell) {
  const Box grid(shelf, "Products");
  grid.widget().SetOffsetMax({0, -kHeadingHeight});
  auto& layout = grid.Add<ui::GridLayout>();
  layout._cellSize = cell;
  layout._spacing = Vec2(kCellGap);
  layout._constraint = ui::GridLayout::Constraint::FixedColumnCount;
  layout._constraintCount = kColumns;
  layout._alignment = ui::kTop;
  shelf.Add<ShelfFit>(grid, cell);
  return grid;
}

/// The ground of a cell, raised on the ink.
void CellGround(SceneObject& cell) { Panel(cell, "Ground", theme::kRaised).FadingTo(theme::kPanel); }

/// Where the icon goes: a dim shirt until it has loaded.
std::pair<ui::Image&, ui::Image&> Picture(SceneObject& cell) {
  const Panel placeholder = Icon(cell, Symbol::Shirt, kPictureSize * .6f, theme::kSunk).At(ui::kTop, 0, -18);
  const Panel picture =
      SpriteImage(cell, "Picture", nullptr, Vec2(kPictureSize)).At(ui::kTop, 0, -12).Hidden();
  return {picture.image(), placeholder.Named("Placeholder").image()};
}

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
  cell.ProductTitle = Title(root, 96);
  const Box buttons = Column(root, "Buttons", 6).Sized(kPurchaseButton.x, 3 * kPurchaseButton.y + 12);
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
  amount.CustomColor = engine::kWhite;
  amount.LogoUseCustomColor = amount.AmountUseCustomColor = true;
  amount.CurrencyLogo = SpriteImage(row, "Logo", nullptr, Vec2(28)).image();
  amount.CurrencyAmount = Text::Literal(row, "Price", "0", theme::kBody).Shadowed().label();
  amount.CurrencyName = Text::Literal(row, "Name", {}, theme::kSmall).label();

  auto& purchase = root.Add<CustomPurchaseButtonComponent>();
  purchase.AmountCurrencyComponent = amount;
  auto& tap = root.Add<ui::Button>();
  engine::AnimatorGraph moves;
  moves.State(engine::Clip("Rest"))
      .Triggered(engine::Clip("Tap").Scale("", {{0, .92f}, {.25f, 1.f, engine::Ease::Overshoot}}));
  tap.OnClick.Add(root.Add<engine::Animator>(moves, engine::TimeBase::Real), &engine::Animator::SetTrigger,
                  engine::AnimatorId("Tap"));
}

void BuildShopShelf(SceneObject& root) {
  Box(root).Sized(kShelfWidth, kHeadingHeight + kShopCell.y);
  auto& shelf = root.Add<CustomShopShelfComponent>();
  shelf.CategoryNameView = Heading(root);
  shelf.ProductsContainer = Grid(root, kShopCell).object();
  shelf.ShopProductPrefab = ShopProductCell();
}

Panel CornerBadge(SceneObject& parent, std::string name, Color ground, Vec2 corner) {
  const Vec2 inward{corner.x > .5f ? -7 : 7, -7};
  return Panel(parent, std::move(name), ground, Panel::kRound)
      .Sized(kBadgeSize, kBadgeSize)
      .At(corner, inward.x, inward.y);
}

Panel SelectedLook(SceneObject& cell) {
  const Panel look = Panel(cell, "Selected", Color::Hex(0x7079e6)).FadingTo(theme::kRaised).Hidden();
  Panel(look, "Ring", theme::kGreen, theme::kRadius + kRingWidth - 1)
      .Filling(1 - kRingWidth, 1 - kRingWidth)
      .Ring(kRingWidth);
  Icon(CornerBadge(look, "Check", theme::kGreen, ui::kTopRight), Symbol::Check, kBadgeSize * .58f);
  return look;
}

Panel LockedLook(SceneObject& cell) {
  const Panel look(cell, "Locked", theme::kSunk.WithAlpha(.78f));
  Icon(CornerBadge(look, "Lock", theme::kInk, ui::kTopRight), Symbol::Lock, kBadgeSize * .58f, theme::kMuted);
  return look;
}

void BuildInventoryCell(SceneObject& root) {
  Box(root).Sized(kInventoryCell.x, kInventoryCell.y).Add<ui::Image>(engine::kClear);
  CellGround(root);
  auto& cell = root.Add<CustomInventoryProductComponent>();
  cell.SelectedOverlay = SelectedLook(root).image();
  auto [picture, placeholder] = Picture(root);
  cell.ProductImage = picture;
  cell.ProductPlaceHolder = placeholder;
  cell.ProductTitle = Title(root, 100);
  cell.Overlay = LockedLook(root).image();
  const Panel badge = CornerBadge(root, "Badge", theme::kCoral, ui::kTopLeft).Sized(52, kBadgeSize).Hidden();
  cell.Badge = badge.object();
  cell.Amount = Text::Literal(badge, "Amount", "0", 19).Filling(6, 0).label();
  root.Add<ui::Button>().OnClick.Add(cell, &CustomInventoryProductComponent::OnClick);
}

void BuildInventoryShelf(SceneObject& root) {
  Box(root).Sized(kShelfWidth, kHeadingHeight + kInventoryCell.y);
  auto& shelf = root.Add<CustomInventoryShelfComponent>();
  shelf.CategoryNameView = Heading(root);
  shelf.ProductsContainer = Grid(root, kInventoryCell).object();
  shelf.ShopProductPrefab = InventoryProductCell();
}

}  // namespace

engine::Template ShopProductCell() { return {"ProductCell", BuildShopCell}; }
engine::Template PurchaseButton() { return {"PurchaseButton", BuildPurchaseButton}; }
engine::Template ShopShelf() { return {"Shelf", BuildShopShelf}; }
engine::Template InventoryProductCell() { return {"ProductCell", BuildInventoryCell}; }
engine::Template InventoryShelf() { return {"Shelf", BuildInventoryShelf}; }

Box ShelfPage(SceneObject& parent, float top, float bottom) {
  const Box page(parent, "Page");
  page.widget().SetOffsets({0, bottom}, {0, -top});
  page.Add<ui::Image>(engine::kClear);
  page.Add<ui::Clipper>();
  const Box shelves = Column(page, "Shelves", 18).Sized(kShelfWidth, 0).At(ui::kTop);
  auto& column = shelves.object().Require<ui::RowLayout>();
  column._fitsContent = true;
  column._padding = 8;
  column._alignment = ui::kTop;
  auto& scroll = page.Add<ui::ScrollView>();
  scroll._content = shelves.widget();
  return shelves;
}

}  // namespace content

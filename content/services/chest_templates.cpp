#include "content/services/chest_templates.h"

#include "content/ui/builders.h"
#include "sdk/progression/chests/chests_shop_template.h"
#include "sdk/progression/chests/user_chests_template.h"

namespace content {
namespace {

using engine::SceneObject;
using Hullan::Template::Chests::ChestsShop::ChestShopComponent;
using Hullan::Template::Chests::UserChests::CustomChestComponent;

/// Narrow enough to leave the console's button at the canvas's left edge clear.
constexpr float kRowWidth = 434;
constexpr float kRowHeight = 176;
constexpr float kOfferHeight = 172;
constexpr float kWell = 100;
constexpr float kButtonHeight = 60;
/// Where the texts and buttons begin, right of the chest.
constexpr float kAside = 2 * theme::kGap + kWell;
constexpr float kAsideWidth = kRowWidth - kAside - theme::kGap;

/// A raised cell on its lip, as the chest room's tiles are.
void Cell(SceneObject& root, float height) {
  Box(root).Sized(kRowWidth, height);
  Panel(root, "Lip", theme::kInk.Shaded(.7f)).Filling().widget().SetPosition({0, -5});
  Panel(root, "Tile", theme::kRaised).FadingTo(theme::kPanel).Solid();
}

/// A sunk square at the cell's left, with the chest in it until its own picture comes.
ui::Image& ChestWell(SceneObject& root) {
  const Panel well = Panel(root, "Well", theme::kSunk).Sized(kWell, kWell).At(ui::kLeftSide, theme::kGap);
  return SpriteImage(well, "Icon", IconSprite(Symbol::Chest), engine::Vec2(kWell - 20)).image();
}

Button SmallButton(SceneObject& parent, std::string name, const std::string& caption, Tone tone,
                   float width = 124) {
  const Button button = Button::Blank(parent, std::move(name), tone).Sized(width, kButtonHeight);
  button.AddText("Caption", caption, theme::kBody);
  return button;
}

void BuildUserChestRow(SceneObject& root) {
  Cell(root, kRowHeight);
  auto& row = root.Add<CustomChestComponent>();
  row.icon = ChestWell(root);

  const Box aside =
      Box(root, "Aside").Sized(kAsideWidth, kRowHeight - 2 * theme::kGap).At(ui::kLeftSide, kAside);
  const Box free = Row(aside, "FreeAfter", 8).Sized(kAsideWidth, 40).At(ui::kTopLeft);
  free.object().Require<ui::RowLayout>()._alignment = ui::kLeftSide;
  Icon(free, Symbol::Clock, 30, theme::kMuted);
  Text::Literal(free, "FreeCaption", "Free after", theme::kSmall).Colored(theme::kMuted);
  row.nbTimeBeforeUnlockFree = Text::Literal(free, "TimeBeforeUnlockFree", "", theme::kLarge).label();

  row.nbTimeRemaining = Text::Literal(aside, "TimeRemaining", "", theme::kBody)
                            .Colored(theme::kTeal)
                            .Aligned(ui::kLeftSide)
                            .Sized(kAsideWidth, 32)
                            .At(ui::kTopLeft, 0, -44)
                            .Hidden()
                            .label();

  const Box buttons = Row(aside, "Buttons", 12).Sized(kAsideWidth, kButtonHeight + 8).At(ui::kBottom);
  row.activationButton = SmallButton(buttons, "Activate", "START", Tone::Ad)
                             .OnClick(row, &CustomChestComponent::ActivateChest)
                             .button();
  row.accelerateButton = SmallButton(buttons, "Accelerate", "SPEED UP", Tone::Plain)
                             .OnClick(row, &CustomChestComponent::AccelerateChest)
                             .Hidden()
                             .button();
  row.claimButton = SmallButton(buttons, "Claim", "CLAIM", Tone::Go)
                        .OnClick(row, &CustomChestComponent::ClaimChest)
                        .Hidden()
                        .button();
  const Button open =
      SmallButton(buttons, "Open", "OPEN", Tone::Coins, 150).OnClick(row, &CustomChestComponent::OpenChest);
  open.AddIcon(Symbol::Crown, 30);
  row.nbCurrencyToOpen = open.AddText("CurrencyToOpen", "", theme::kBody).label();
  row.openButton = open.button();
}

void BuildChestOffer(SceneObject& root) {
  Cell(root, kOfferHeight);
  auto& offer = root.Add<ChestShopComponent>();
  offer.Icon = ChestWell(root);

  const Box aside =
      Box(root, "Aside").Sized(kAsideWidth, kOfferHeight - 2 * theme::kGap).At(ui::kLeftSide, kAside);
  offer.Name = Text::Literal(aside, "Name", "", theme::kLarge)
                   .Aligned(ui::kLeftSide)
                   .Sized(kAsideWidth, 38)
                   .At(ui::kTopLeft)
                   .label();
  offer.Price = Text::Literal(aside, "Price", "", theme::kBody)
                    .Colored(theme::kMuted)
                    .Aligned(ui::kLeftSide)
                    .Sized(kAsideWidth, 30)
                    .At(ui::kTopLeft, 0, -40)
                    .label();

  const Box buttons = Row(aside, "Buttons", 12).Sized(kAsideWidth, kButtonHeight + 8).At(ui::kBottom);
  SmallButton(buttons, "Buy", "BUY", Tone::Go).OnClick(offer, &ChestShopComponent::BuyChest);
  SmallButton(buttons, "Unlock", "TO SLOTS", Tone::Plain).OnClick(offer, &ChestShopComponent::UnlockProduct);
}

}  // namespace

engine::Template UserChestRowTemplate() { return {"UserChest", BuildUserChestRow}; }

engine::Template ChestOfferTemplate() { return {"ChestOffer", BuildChestOffer}; }

}  // namespace content

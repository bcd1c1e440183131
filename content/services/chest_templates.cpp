/*
 * Builds two kinds of chest row on a common plan: a raised cell, a well with the chest at the
 * left, and texts over buttons at its right. Each builder adds its SDK component to the root,
 * stores the labels and images it is to update, and wires the buttons to the component's methods.
 * In a row of the player's own chests, the wait and the countdown share one place, and a small
 * behaviour fades the one while the other is active. The currency lookup, used for the price on
 * the open button, is also offered to other code.
 */
#include "content/services/chest_templates.h"

#include <algorithm>

#include "content/services/currency_look.h"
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
constexpr float kRowHeight = 156;
constexpr float kOfferHeight = 172;
constexpr float kWell = 100;
constexpr float kButtonHeight = 60;
/// Where the texts and buttons begin, right of the chest.
constexpr float kAside = 2 * theme::kGap + kWell;
// What is left after gap, well, gap and a last gap at the right: 434 - 100 - 3 * kGap. Texts and
// button rows take this width, so a larger well narrows them.
constexpr float kAsideWidth = kRowWidth - kAside - theme::kGap;

/// Fades a part of the row out while another is shown in its place: the whole wait of a closed chest gives
/// way to the countdown once the chest is activated.
class GivesWay final : public engine::Behaviour {
 public:
  GivesWay(ui::CanvasGroup& part, engine::SceneObject& other) : _part(part), _other(other) {}

 private:
  // Checked each frame, so nobody has to tell the part when its counterpart is switched on or off.
  // Only the alpha changes; the part stays active and its label can still be set.
  void OnAfterFrame() override { _part->SetAlpha(_other->active() ? 0 : 1); }

  engine::Ref<ui::CanvasGroup> _part;
  engine::Ref<engine::SceneObject> _other;
};

/// A raised cell on its lip, as the chest room's tiles are.
void Cell(SceneObject& root, float height) {
  // Sizes the root, then paints lip and tile. The builders call Cell first, so that whatever they
  // add later lies on top of it.
  Box(root).Sized(kRowWidth, height);
  // Fills the cell and then slides down by 5, so that a dark rim shows below the tile.
  Panel(root, "Lip", theme::kInk.Shaded(.7f)).Filling().widget().SetPosition({0, -5});
  Panel(root, "Tile", theme::kRaised).FadingTo(theme::kPanel).Solid();
}

/// A sunk square at the cell's left, with the chest in it until its own picture comes.
ui::Image& ChestWell(SceneObject& root) {
  const Panel well = Panel(root, "Well", theme::kSunk).Sized(kWell, kWell).At(ui::kLeftSide, theme::kGap);
  // The picture is 92 wide, which leaves 4 of the well on each side.
  return SpriteImage(well, "Icon", IconSprite(Symbol::Chest), engine::Vec2(kWell - 8)).image();
}

}  // namespace

// Searches the settings in order and returns the first match. A currency that isn't listed gives
// null, so callers must be ready for no logo.
std::shared_ptr<engine::Sprite> CurrencyLogo(CURRENCY currency) {
  const auto& settings = CurrencySettings();
  const auto setting = std::ranges::find(settings, currency, &CurrencySetting::Currency);
  return setting == settings.end() ? nullptr : setting->Logo;
}

namespace {

// The caption goes in at once, so anything a caller adds to the button's row comes after it. For a
// picture before the text, pass an empty caption as no substitute: use Button::Blank.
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
  // The whole wait and the countdown take the same line, one at a time.
  const Box timer = Box(aside, "Timer").Sized(kAsideWidth, 52).At(ui::kTopLeft);
  // Clock, caption and time sit in one row, so that a single alpha can fade the three together.
  const Box free = Row(timer, "FreeAfter", 8);
  free.object().Require<ui::RowLayout>()._alignment = ui::kLeftSide;
  Icon(free, Symbol::Clock, 30, theme::kMuted);
  Text::Literal(free, "FreeCaption", "Free after", theme::kSmall).Colored(theme::kMuted);
  row.nbTimeBeforeUnlockFree = Text::Literal(free, "TimeBeforeUnlockFree", "", theme::kLarge).label();

  // Hidden at first, which leaves the whole wait visible. Once this label is active, GivesWay
  // fades the other out.
  row.nbTimeRemaining = Text::Literal(timer, "TimeRemaining", "", theme::kBody)
                            .Colored(theme::kTeal)
                            .Aligned(ui::kLeftSide)
                            .Filling()
                            .Hidden()
                            .label();
  // Lives on the root and not on the part it fades. It needs the countdown's label, so it comes
  // after both are made.
  root.Add<GivesWay>(free.Add<ui::CanvasGroup>(), row.nbTimeRemaining->object());

  const Box buttons = Row(aside, "Buttons", 12).Sized(kAsideWidth, kButtonHeight + 8).At(ui::kBottom);
  // The component gets the button as well as the tap, and so can show or hide it as the chest's
  // state changes.
  row.activationButton = SmallButton(buttons, "Activate", "START", Tone::Go)
                             .OnClick(row, &CustomChestComponent::ActivateChest)
                             .button();
  // Hidden, like the claim button, because a chest that hasn't been started can be neither sped up
  // nor claimed.
  row.accelerateButton = SmallButton(buttons, "Accelerate", "SPEED UP", Tone::Plain)
                             .OnClick(row, &CustomChestComponent::AccelerateChest)
                             .Hidden()
                             .button();
  row.claimButton = SmallButton(buttons, "Claim", "CLAIM", Tone::Go)
                        .OnClick(row, &CustomChestComponent::ClaimChest)
                        .Hidden()
                        .button();
  // Wider than the others, since a logo and an amount follow its caption. With START beside it,
  // the row takes 124 + 12 + 150 = 286.
  const Button open =
      SmallButton(buttons, "Open", "OPEN", Tone::Ad, 150).OnClick(row, &CustomChestComponent::OpenChest);
  SpriteImage(open.row(), "Logo", CurrencyLogo(CURRENCY::PREMIUM), engine::Vec2(30));
  // Added after the logo, so the amount stands to its right. It is empty until the component sets
  // it.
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
  // The name's line is 38 high and the price starts at 40, which leaves 2 between them.
  offer.Price = Text::Literal(aside, "Price", "", theme::kBody)
                    .Colored(theme::kMuted)
                    .Aligned(ui::kLeftSide)
                    .Sized(kAsideWidth, 30)
                    .At(ui::kTopLeft, 0, -40)
                    .label();

  const Box buttons = Row(aside, "Buttons", 12).Sized(kAsideWidth, kButtonHeight + 8).At(ui::kBottom);
  // The component keeps neither of these buttons: both stay in view, and only their taps reach it.
  SmallButton(buttons, "Buy", "BUY", Tone::Go).OnClick(offer, &ChestShopComponent::BuyChest);
  SmallButton(buttons, "Unlock", "TO SLOTS", Tone::Plain).OnClick(offer, &ChestShopComponent::UnlockProduct);
}

}  // namespace

// The template holds the builder, which runs on the root of each row made from it.
engine::Template UserChestRowTemplate() { return {"UserChest", BuildUserChestRow}; }

engine::Template ChestOfferTemplate() { return {"ChestOffer", BuildChestOffer}; }

}  // namespace content

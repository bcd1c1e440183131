/*
 * Gives the SDK's money components their look: one table of colours and logos, a pill that shows a
 * balance, a row of such pills, and a row for adding an amount. The pill and the modifier row put
 * the SDK component on their own object and hand it the labels, images and fields it works with.
 * The table is shared, so a currency has the same logo in a wallet as on a chest's button.
 */
#include "content/services/currency_look.h"

#include "content/ui/builders.h"

namespace content {
namespace {

using engine::SceneObject;
using Velkor::Services::MetaGame::Money::Scenix::AmountCurrencyComponent;
using Velkor::Services::MetaGame::Money::Scenix::WalletComponent;
using Velkor::Services::MetaGame::Money::Scenix::WalletModifierComponent;

constexpr float kPillHeight = 52;
constexpr float kLogoSize = 40;

}  // namespace

const std::vector<CurrencySetting>& CurrencySettings() {
  // A static local, filled on the first call and kept from then on. The sprites are therefore made
  // once, and not before something asks for them.
  static const std::vector<CurrencySetting> settings{
      {CURRENCY::COINS, theme::kYellow, IconSprite(Symbol::Coin)},
      {CURRENCY::PREMIUM, theme::kViolet, BadgeSprite(Symbol::Star, theme::kViolet)},
      {CURRENCY::SOFT, theme::kTeal, BadgeSprite(Symbol::Shield, theme::kTeal)}};
  return settings;
}

Box WalletPill(SceneObject& parent, CURRENCY currency) {
  // The width starts at 0 and is left to the row inside, as a balance may have few digits or many.
  const Panel pill = Panel(parent, "Wallet" + Velkor::Services::MetaGame::Shop::NameOf(currency),
                           theme::kGlass, Panel::kRound)
                         .Sized(0, kPillHeight)
                         .AroundRow(8, 6);
  auto& amount = pill.Add<AmountCurrencyComponent>();
  amount.CurrencySettings = CurrencySettings();
  // Each logo has its own colours, and the numbers are white, as the coin counter's are. The logo says the
  // currency, so its name stays hidden.
  amount.ShowName = amount.NameUseCustomColor = false;
  amount.CustomColor = engine::kWhite;
  amount.LogoUseCustomColor = amount.AmountUseCustomColor = true;
  // No sprite yet: the component has the table above to take the logo from.
  amount.CurrencyLogo = SpriteImage(pill, "Logo", nullptr, engine::Vec2(kLogoSize)).image();
  amount.CurrencyAmount = Text::Literal(pill, "Balance", "0", 30).label();
  amount.CurrencyName = Text::Literal(pill, "Name", {}, theme::kSmall).label();
  // An empty box at the end of the row, which keeps a little room between the last digit and the
  // pill's round end.
  Box(pill, "Margin").Sized(4, kPillHeight);

  auto& wallet = pill.Add<WalletComponent>();
  wallet.Currency = currency;
  // The wallet shows its balance through the amount component, so that one has to be set up first.
  wallet.AmountCurrencyComponent = amount;
  return Box(pill.object());
}

Box Wallets(SceneObject& parent) {
  const Box row =
      Row(parent, "Wallets", 8).Sized(500, kPillHeight).At(ui::kTopRight, -theme::kMargin, -theme::kMargin);
  // Aligned right, so the pills stay against the screen's corner and a growing balance pushes to
  // the left.
  row.object().Require<ui::RowLayout>()._alignment = ui::kRightSide;
  for (const CURRENCY currency : kWalletCurrencies) WalletPill(row, currency);
  return row;
}

// The parts take 116 + 160 + 100 and two gaps of 12, 400 in all, out of a width of 480.
Box WalletModifierRow(SceneObject& parent, CURRENCY currency) {
  constexpr float kHeight = 56;
  const Box row =
      Row(parent, "Modifier" + Velkor::Services::MetaGame::Shop::NameOf(currency), 12).Sized(480, kHeight);
  auto& modifier = row.Add<WalletModifierComponent>();
  modifier.Currency = currency;
  // In a box of its own, so that the rows line up whatever the name's length.
  const Box name = Box(row, "NameBox").Sized(116, kHeight);
  modifier.CurrencyName =
      Text::Literal(name, "Name", {}, theme::kBody).Filling().Aligned(ui::kLeftSide).label();
  // The component gets both the field and the button, and no tap is wired here.
  modifier.InputField = TextField(row, "Amount").Sized(160, 52).control();
  const Button add = Button::Blank(row, "Add", Tone::Go).Sized(100, kHeight);
  add.AddText("Caption", "ADD", theme::kBody);
  modifier.AddButton = add.button();
  return row;
}

}  // namespace content

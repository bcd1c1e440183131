/*
 * Builds the object trees of the daily rewards screens and hands their parts to the SDK's
 * components. Each builder lays out its boxes, panels and buttons, adds the component, and stores
 * the labels, images and buttons that it drives in its fields; no click is wired here. The row
 * leaves as a template, while the pop-ups are built at once, each on a hidden screen of the same
 * order, so the sequence of building decides which lies on top.
 */
#include "content/services/daily_reward_templates.h"

#include "content/services/currency_look.h"
#include "content/ui/builders.h"
#include "sdk/progression/daily_rewards/template/custom_daily_reward_component.h"
#include "sdk/progression/daily_rewards/template/custom_daily_reward_popups.h"

namespace content {
namespace {

using engine::SceneObject;
using namespace Velkor::Template::DailyRewards;

const engine::Vec2 kRowSize{420, 92};
constexpr float kIconWell = 72;
const engine::Vec2 kClaimSize{120, 56};

/// The claim button's own image is its face, whose colour the row sets.
ui::Button& ClaimFace(SceneObject& row) {
  const Panel face = Panel(row, "ClaimButton", theme::kGreen, theme::kRadius - 2)
                         .Sized(kClaimSize.x, kClaimSize.y)
                         .At(ui::kRightSide, -14)
                         .Solid();
  Text::Literal(face, "Caption", "CLAIM", theme::kBody).Filling(8, 0).Shadowed();
  return face.Add<ui::Button>();
}

// Day and Name start empty and are reached through the component, so their boxes have fixed sizes
// that do not depend on the text.
void BuildRow(SceneObject& root) {
  const Box row = Box(root).Sized(kRowSize.x, kRowSize.y);
  auto& component = root.Add<CustomDailyRewardComponent>();
  // Flat rather than fading as the other cells do, so that a missed day's colour covers all of it.
  component.DailyRewardRow = Panel(row, "DailyRewardRow", theme::kRaised).object();

  // In a row 92 high, a well of 72 leaves 10 above and below it.
  const Panel well = Panel(row, "Reward", theme::kSunk, 18).Sized(kIconWell, kIconWell).At(ui::kLeftSide, 12);
  const Panel icon = SpriteImage(well, "RewardIcon", IconSprite(Symbol::Star), engine::Vec2(kIconWell * .7f));
  icon.image().SetKeepsAspect(true);
  component.RewardIcon = icon.image();

  // A column, so that "Day N" stands in the middle when the name is hidden.
  const Box words =
      Column(row, "Words", 8).Sized(kRowSize.x - kIconWell - kClaimSize.x - 56, kRowSize.y - 20);
  // The words are 420 - 72 - 120 - 56 = 172 wide. They start at 12 + 72 + 14 = 98 and end at 270,
  // which is 16 short of the claim button's left edge at 420 - 14 - 120 = 286. A change to any of
  // these insets has to be carried into the 56.
  words.RightOf(well, 14);
  words.object().Require<ui::RowLayout>()._alignment = ui::kLeftSide;
  // The day's 26, the column's gap of 8 and the name's 32 make 66, within the 72 that the column
  // has.
  component.Day = Text::Literal(words, "Day", {}, theme::kSmall)
                      .Colored(theme::kYellow)
                      .Aligned(ui::kLeftSide)
                      .Sized(words.widget().size().x, 26)
                      .label();
  component.Name = Text::Literal(words, "Name", {}, theme::kBody)
                       .Aligned(ui::kLeftSide)
                       .Sized(words.widget().size().x, 32)
                       .label();
  component.ClaimButton = ClaimFace(row);
}

/// A dialog with a literal title and a line of text under it, that opens as the game's pop-ups do.
Dialog CaptionedDialog(const Box& screen, const std::string& title, const std::string& caption,
                       float height) {
  // The title is left empty at construction and its label is given the literal text afterwards, as
  // these captions are not keys of the language table.
  const Dialog dialog(screen, {}, height);
  Play(screen, OpenClip());
  dialog.title.label().SetText(title);
  // Starts right under the header and takes 70, so whatever a caller adds from the top has to
  // begin lower than that.
  Text::Literal(dialog.card, "Caption", caption, theme::kBody)
      .Colored(theme::kMuted)
      .Wrapped()
      .Sized(Dialog::kWidth - 2 * theme::kMargin, 70)
      .At(ui::kTop, 0, -Dialog::kHeaderHeight);
  return dialog;
}

// Both offsets are positive, which moves the icon right and up, so it hangs 14 over the card's
// corner.
ui::Button& CloseIcon(const Dialog& dialog) {
  return Button::OfIcon(dialog.card, "CancelButton", Symbol::Close, Tone::Danger)
      .At(ui::kTopRight, 14, 14)
      .button();
}

// The caption is added as text on a blank button. The button is returned by value so that the
// caller can go on placing it before taking the button component.
Button Labelled(SceneObject& parent, std::string name, const std::string& caption, Tone tone) {
  const Button button = Button::Blank(parent, std::move(name), tone);
  button.AddText("Caption", caption);
  return button;
}

// The component sits on the screen itself, and the dialog is built inside that screen, so showing
// or hiding the screen takes the whole pop-up with it.
CustomDailyRewardResetPopupComponent& BuildResetPopup(SceneObject& root) {
  const Box screen = Screen(root, "DailyResetPopup", Order::Popup).Hidden();
  auto& popup = screen.Add<CustomDailyRewardResetPopupComponent>();
  const Dialog dialog = CaptionedDialog(
      screen, "START AGAIN?", "Your pending rewards are granted, and the series begins again at Day 1.", 320);
  popup.CancelButton = CloseIcon(dialog);
  popup.ResetButton =
      Labelled(dialog.card, "ResetButton", "START AGAIN", Tone::Go).At(ui::kBottom, 0, 28).button();
  return popup;
}

/// A price button of one currency, with its logo, hidden until the configuration offers it.
CustomDailyRewardRestoreCurrencyButton& CurrencyButton(SceneObject& parent, std::string name, Tone tone,
                                                       std::shared_ptr<engine::Sprite> logo) {
  // Its height of 76 is counted on by the column in BuildRestorePopup, which has room for three of
  // them.
  const Button button = Button::Blank(parent, std::move(name), tone).Sized(Button::kSize.x, 76).Hidden();
  button.AddText("Restore", "RESTORE", theme::kBody);
  SpriteImage(button.row(), "Logo", std::move(logo), {34, 34});
  auto& price = button.Add<CustomDailyRewardRestoreCurrencyButton>();
  price.text = button.AddText("Price", "0").label();
  return price;
}

// The search result is dereferenced directly, so the currency must have an entry in
// CurrencySettings. The callers pass coins, premium and soft, the three of kWalletCurrencies.
std::shared_ptr<engine::Sprite> LogoOf(CURRENCY currency) {
  const auto& settings = CurrencySettings();
  return std::ranges::find(settings, currency, &CurrencySetting::Currency)->Logo;
}

// Makes all four price buttons hidden and gives each to its own field of the component, which then
// has a button ready for whichever prices are offered.
CustomDailyRewardRestorePopupComponent& BuildRestorePopup(SceneObject& root) {
  const Box screen = Screen(root, "DailyRestorePopup", Order::Popup).Hidden();
  auto& popup = screen.Add<CustomDailyRewardRestorePopupComponent>();
  const Dialog dialog = CaptionedDialog(screen, "KEEP YOUR SERIES",
                                        "Pay once, and the series goes on as if no day was missed.", 470);
  popup.CancelButton = CloseIcon(dialog);
  // From the top, since the configuration decides how many are offered.
  const Box buttons = Column(dialog.card, "Prices", 12)
                          .Sized(Button::kSize.x, 3 * 76 + 24)
                          .At(ui::kTop, 0, -Dialog::kHeaderHeight - 84);
  // Aligned to the top, so one or two offers stand right under the caption with the spare room
  // below. The column's 3 * 76 + 24 = 252 holds three buttons and two gaps of 12, and its start at
  // 84 under the header clears the caption's 70 by 14.
  buttons.object().Require<ui::RowLayout>()._alignment = ui::kTop;
  popup.CoinsButton = CurrencyButton(buttons, "CoinsButton", Tone::Coins, LogoOf(CURRENCY::COINS));
  popup.PremiumCurrencyButton =
      CurrencyButton(buttons, "PremiumCurrencyButton", Tone::Ad, LogoOf(CURRENCY::PREMIUM));
  popup.SoftCurrencyButton =
      CurrencyButton(buttons, "SoftCurrencyButton", Tone::Plain, LogoOf(CURRENCY::SOFT));
  // Purchases with real money are refused in this edition: the button is made, and never offered.
  popup.IAPButton = CurrencyButton(buttons, "IAPButton", Tone::Plain, IconSprite(Symbol::Lock));
  return popup;
}

}  // namespace

engine::Template DailyRewardRowTemplate() { return {"DailyRewardRow", BuildRow}; }

// Has no CloseIcon, unlike the reset and restore pop-ups: the component is given a single button,
// the one that claims.
CustomDailyRewardClaimAllPopupComponent& BuildDailyClaimAllPopup(SceneObject& root) {
  const Box screen = Screen(root, "DailyClaimAllPopup", Order::Popup).Hidden();
  auto& popup = screen.Add<CustomDailyRewardClaimAllPopupComponent>();
  const Dialog dialog =
      CaptionedDialog(screen, "SERIES COMPLETE", "Claim every reward to begin a new series.", 330);
  popup.ClaimAllButton =
      Labelled(dialog.card, "ClaimAllButton", "CLAIM ALL", Tone::Go).At(ui::kBottom, 0, 28).button();
  return popup;
}

// The chooser keeps references to the two pop-ups as well as to its buttons, so both have to be
// built before it is returned.
CustomDailyRewardResetOrRestoreComponent& BuildDailyResetOrRestore(SceneObject& root) {
  const Box screen = Screen(root, "DailyResetOrRestore", Order::Popup).Hidden();
  auto& chooser = screen.Add<CustomDailyRewardResetOrRestoreComponent>();
  const Dialog dialog = CaptionedDialog(screen, "A DAY WAS MISSED",
                                        "Keep your series for a price, or start again from Day 1.", 420);
  const Button reset =
      Labelled(dialog.card, "ResetButton", "START AGAIN", Tone::Plain).At(ui::kBottom, 0, 28);
  // Placed relative to the reset button, which therefore has to be made and positioned first.
  const Button restore = Labelled(dialog.card, "RestoreButton", "KEEP THE SERIES", Tone::Go).Above(reset, 14);
  chooser.ResetButton = reset.button();
  chooser.RestoreButton = restore.button();
  // Made after the chooser, so that they lie over it.
  chooser.ResetPopup = BuildResetPopup(root);
  // Both hang from the root beside the chooser's screen rather than inside it, so hiding the
  // chooser does not hide the pop-up that it opened.
  chooser.RestorePopup = BuildRestorePopup(root);
  return chooser;
}

}  // namespace content

/*
 * Builds the daily race's button in the menu bar, its layout in the menu and its end panel, and
 * stores in the controller the parts it drives. BuildDailyScreens runs the helpers, which either
 * fill controller fields themselves or return handles for it to pass on. The menu panel has to
 * exist first, because its bar and panel become parents here. Layout and end panel both start
 * hidden, and no click handler is added: the caller does that through the returned DailyScreens.
 */
#include "content/screens/daily_screens.h"

#include "content/screens/veil.h"
#include "content/ui/builders.h"
#include "game/daily/remaining_time_text.h"
#include "game/flow/coins/coin_button_quick_fix.h"
#include "game/meta/ads/rewarded_button_lock.h"

namespace content {
namespace {

using engine::SceneObject;
using game::UiController;

struct DailyButton {
  Button button;
  ui::Label& countdown;
};

/// Shows its object exactly while another is hidden.
class ShownInstead final : public engine::Behaviour {
 public:
  // The object to switch comes first and the watched one second; swapping them would make the
  // countdown follow the locked text.
  ShownInstead(SceneObject& shown, SceneObject& other) : _shown(shown), _other(other) {}

 private:
  // Checked after each frame, so whoever shows or hides the watched object need not know about
  // this one.
  void OnAfterFrame() override { _shown->SetActive(!_other->active()); }

  engine::Ref<SceneObject> _shown, _other;
};

/// Shows a button that hid itself once more, whenever its own object is shown.
class BringsBack final : public engine::Component {
 public:
  explicit BringsBack(SceneObject& button) : _button(button) {}

 private:
  // On the end panel this runs at each showing, so an ad button hidden during one race's end is
  // back for the next.
  void OnEnabled() override { _button->SetActive(true); }

  engine::Ref<SceneObject> _button;
};

// Fills the bar's right side and gives the controller the button, both icons and the countdown's
// object. The caller gets the countdown's label as well, to write the time.
DailyButton AddDailyButton(SceneObject& bar, UiController& controller) {
  const engine::Vec2 size = MenuPanel::kButtonSize;
  const Button button = Button::Blank(bar, "DailyButton", Tone::Ad).Sized(size.x, size.y).At(ui::kRightSide);
  const Panel picture = button.AddIcon(Symbol::Calendar, 42);
  const Panel lock = Icon(picture, Symbol::Lock, 42).Named("Lock");
  const Box lines = Box(button.row(), "Lines").Sized(118, 56);
  // Created in the button's row, then moved into the column of lines. Title and second line take
  // 31 + 22 = 53 of its 56 units.
  const Text title = button.AddText("Title", {}, 31).Sized(118, 31).At(ui::kTop);
  title.label().SetKey("menu.daily");
  title.object().SetParent(lines);
  const Text countdown = Text::Literal(lines, "Countdown", game::RemainingTimeText::kUnknown, theme::kSmall)
                             .Sized(118, 22)
                             .Below(title, 0);
  // Takes the same 118 by 22 place below the title as the countdown, so exactly one of them may
  // show. The controller needs to switch the countdown alone.
  button.Add<ShownInstead>(Text(lines, "menu.daily_locked", 18).Sized(118, 22).Below(title, 0), countdown);

  controller._dailyButtonGo = button.object();
  controller._dailyRaceButton = button.button();
  controller._imgDaily = picture.image();
  controller._imgLockDaily = lock.image();
  controller._goTextRemaining = countdown.object();
  return {button, countdown.label()};
}

/// Side by side, that far above their parent's bottom.
RetryButtons AddRetryButtons(SceneObject& parent, float height) {
  constexpr float kWidth = 200;
  // Half a button plus half a gap, which centres the pair on the parent: a gap of 20 would put the
  // first button 110 to the left.
  const float x = (kWidth + theme::kGap) / 2;
  const Button forCoins =
      Button::Blank(parent, "RetryForCoins", Tone::Coins).Sized(kWidth, 88).At(ui::kBottom, -x, height);
  // The row reads retry sign, price, coin. The price is left without text here; BuildDailyScreens
  // hands its label to the controller.
  forCoins.AddIcon(Symbol::Retry, 32);
  forCoins.AddText("Price");
  forCoins.AddIcon(Symbol::Coin);
  const Button forAd = Button(parent, "common.free", Tone::Ad)
                           .Named("RetryForAd")
                           .WithIcon(Symbol::Ad)
                           .Sized(kWidth, 88)
                           .RightOf(forCoins);
  forAd.Add<ui::CanvasGroup>();
  forAd.Add<game::RewardedDailyChanceButtonLock>();
  return {forCoins, forAd};
}

// The empty first state keeps the button still until "Normal" is triggered, and the empty
// "Disabled" clip ends the pulse. Real time keeps it independent of the game's clock.
void PulseIfAffordable(const Button& forCoins) {
  forCoins.Add<engine::Animator>(engine::AnimatorGraph()
                                     .State(engine::Clip("Rest"))
                                     .Triggered(PulseClip("Normal"))
                                     .Triggered(engine::Clip("Disabled")),
                                 engine::TimeBase::Real);
  forCoins.Add<game::CoinButtonQuickFix>();
}

// A solid strip of 220 with a fade of 200 on top. The fade ends in the strip's own colour and
// opacity, so no seam shows.
void AddShade(SceneObject& sheet) {
  const engine::Color ink = theme::kInk.WithAlpha(.92f);
  const float width = ui::Canvas::kDesignSize.x;
  const Panel base = Panel(sheet, "Base", ink, 0).Sized(width, 220).At(ui::kBottom).Bleeding();
  Panel(sheet, "Fade", ink.WithAlpha(0), 0).FadingTo(ink).Sized(width, 200).Above(base, 0).Bleeding();
}

/// The finish has the screen to itself at first, and a player who is still steering cannot press anything.
engine::Clip EndOpening() {
  using engine::Ease;
  // The verdict drops into place until .6 s, then the sheet rises until 1 s, when the step makes
  // the panel interactable at once. The sheet starts 500 lower, more than its shade's 420, so none
  // of the shade peeks in early.
  constexpr float kDelay = .6f;
  constexpr float kRisen = 1;
  return engine::Clip("Open")
      .Animate("", kInteractableProperty, {{0, 0.f}, {kRisen, 1.f, Ease::Step}})
      .Move("Verdict", {{0, {0, 300}}, {kDelay, 0.f, Ease::Overshoot}})
      .Move("Sheet", {{kDelay, {0, -500}}, {kRisen, 0.f, Ease::Out}});
}

}  // namespace

DailyScreens BuildDailyScreens(SceneObject& canvas, const MenuPanel& menu, UiController& controller,
                               engine::Action onEndClosed) {
  const DailyButton enter = AddDailyButton(menu.bar, controller);

  const Box layout = Box(menu.panel, "DailyCanvas").Hidden();
  layout.Add<ui::CanvasGroup>();
  Play(layout, OpenClip());
  const Button play = Button(layout, "daily.race", Tone::Go)
                          .Named("PlayDaily")
                          .WithTextSize(42)
                          .Sized(290, 100)
                          .At(ui::kBottom, 0, 144);
  Pulse(play);
  // Lies over the play button: that spans 144 to 244 from the bottom, these 150 to 238. The
  // controller holds both, since they are alternatives for one place.
  const RetryButtons menuRetry = AddRetryButtons(layout, 150);
  const Button classic = Button(layout, "menu.classic", Tone::Ad)
                             .Named("ClassicButton")
                             .Sized(MenuPanel::kButtonSize.x, MenuPanel::kButtonSize.y)
                             .At(ui::kBottomRight, -theme::kMargin, theme::kMargin);

  const Box endPanel = Box(canvas, "DailyEndPanel").Hidden();
  // EndOpening finds this box and the sheet by name, so a rename here needs the same change there.
  const Box verdict(endPanel, "Verdict");
  const Box sheet(endPanel, "Sheet");
  AddShade(sheet);
  // The sheet stacks upwards from its bottom: "no thanks" from 14 to 78, the retry buttons from 86
  // to 174, then this text at 184.
  const Text tryAgain = Text(sheet, "daily.try_again").Colored(theme::kMuted).At(ui::kBottom, 0, 184);
  const RetryButtons endRetry = AddRetryButtons(sheet, 86);
  PulseIfAffordable(endRetry.forCoins);
  // Sits on the panel, not on the button, because it has to react to the panel being shown while
  // the button is still hidden.
  endPanel.Add<BringsBack>(endRetry.forAd);
  const Button noThanks =
      Button(sheet, "common.no_thanks", Tone::Quiet).Named("NoThanks").Sized(300, 64).At(ui::kBottom, 0, 14);

  controller._dailyCanvasGo = layout.object();
  controller._playDailyRaceButton = play.button();
  controller._coinsDailyRaceButton = menuRetry.forCoins.button();
  controller._coinsDailyRaceButtonGo = menuRetry.forCoins.object();
  controller._rewardedDailyRaceButtonGo = menuRetry.forAd.object();
  controller._textDailyPrice = menuRetry.forCoins.label();
  controller._dailyEndGamePanel = endPanel.object();
  // The callback is moved into the closing clip, so it must not be used after this.
  controller._dailyEndGameAnimator =
      AnimateScreen(endPanel, EndOpening(), Veil::ClosingClip(endPanel, std::move(onEndClosed)));
  controller._coinsDailyRaceEndGameButton = endRetry.forCoins.button();
  controller._textDailyPriceEndGame = endRetry.forCoins.label();
  // Filled by position, so the order must match the members of DailyScreens. Swapping the verdict
  // and the sheet would still compile, as both are boxes.
  return {enter.button, enter.countdown, layout,   play,     menuRetry, classic,
          verdict,      sheet,           tryAgain, endRetry, noThanks};
}

}  // namespace content

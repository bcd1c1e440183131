/*
 * Builds the end of a classic race: a shade over the scene, the place and stage at the top, and a
 * sheet with keys, result and buttons that rises from the bottom. The helpers each build one part
 * and store it in the controller, which later fills the texts and chooses what to show. Shade and
 * panel are separate hidden objects under the canvas. The timing constants are shared, so that
 * shade, sheet, keys and tip follow one another.
 */
#include "content/screens/end_panel.h"

#include "content/screens/tip_card.h"
#include "content/screens/veil.h"
#include "content/ui/builders.h"
#include "game/flow/endgame_key_ui.h"

namespace content {
namespace {

using engine::Clip;
using engine::Ease;
using engine::kWhite;
using engine::Ref;
using engine::SceneObject;
using game::UiController;

constexpr int kKeySlots = 3;
constexpr float kKeySize = 68;
/// The finish has the screen to itself for this long.
constexpr float kDelay = .5f;
constexpr float kRiseSeconds = .4f;
// Comes to .5 + .4 + .1 = 1 s, a tenth of a second after the sheet has come to rest.
constexpr float kKeyDelay = kDelay + kRiseSeconds + .1f;
constexpr float kSheetWidth = 480;
// Also how far below its place the sheet starts, which hides the whole card before it rises.
constexpr float kSheetHeight = 368;
/// Above the verdict: clear of the runner's head.
constexpr float kTipHeight = 350;

/// On the win panel: makes the place golden for as long as that is shown.
class Gilding final : public engine::Component {
 public:
  // Needs labels that exist already, so it is added after AddPlace has stored them in the
  // controller.
  explicit Gilding(std::vector<Ref<ui::Label>> labels) : _labels(std::move(labels)) {}

 private:
  void OnEnabled() override { Paint(theme::kYellow); }
  // White again on hiding, so that a loss after a win does not show a golden place.
  void OnDisabled() override { Paint(kWhite); }

  void Paint(engine::Color color) {
    for (const auto& label : _labels) {
      // A reference may be empty, and is then passed over.
      if (label) label->SetColor(color);
    }
  }

  std::vector<Ref<ui::Label>> _labels;
};

/// Darkens the window towards its top and its bottom, which puts the runner in the light.
SceneObject& AddShade(SceneObject& canvas) {
  // The clear end is the same ink at zero opacity, so the gradient changes in strength and not in
  // hue.
  const engine::Color dark = theme::kInk.WithAlpha(.5f), clear = theme::kInk.WithAlpha(0);
  const float width = ui::Canvas::kDesignSize.x;
  const Box shade = Box(canvas, "EndShade").Hidden();
  Panel(shade, "Top", dark, 0).FadingTo(clear).Sized(width, 330).At(ui::kTop).Bleeding();
  Panel(shade, "Bottom", clear, 0).FadingTo(dark).Sized(width, 440).At(ui::kBottom).Bleeding();
  shade.Add<ui::CanvasGroup>();
  // Reaches full strength at .9 s, together with the sheet.
  Play(shade, Clip("Open").Animate("", kAlphaProperty, {{0, 0.f}, {kDelay + kRiseSeconds, 1.f}}));
  return shade;
}

void AddPlace(SceneObject& panel, UiController& controller) {
  constexpr float kNumberSize = 170;
  constexpr float kLetterSize = 80;
  // The row is as high as the capitals rather than the font size: 170 * .66 + 2 is about 114
  // units.
  constexpr float kCapitalHeight = .66f;
  const Box place = Row(panel, "Place", 8).Sized(440, kNumberSize * kCapitalHeight + 2).At(ui::kTop, 0, -100);
  // Number and letters differ in size, 170 against 80, and have to stand on one line.
  place.object().Require<ui::RowLayout>()._alignment = ui::kBottom;
  const auto part = [&](const char* name, float size) -> ui::Label& {
    return Text::Literal(place, name, {}, size).Aligned(ui::kBottom).Embossed().label();
  };
  controller._textRankNumber = part("RankNumber", kNumberSize);
  controller._textRankLetter = part("RankLetter", kLetterSize);
}

void AddStageTag(SceneObject& panel, UiController& controller) {
  // Has no width of its own: the row inside it sets that, so the tag fits a stage number of any
  // length.
  const Panel tag = Panel(panel, "StageTag", theme::kGlass, Panel::kRound)
                        .Sized(0, 52)
                        .At(ui::kTopLeft, theme::kMargin, -theme::kMargin)
                        .AroundRow(8, 20);
  Text(tag, "menu.stage", theme::kSmall).Colored(theme::kMuted);
  controller._textCurrentStageEndGame = Text::Literal(tag, "StageCounter", {}, 28).label();
}

// Layers an outline, a glow and the key itself. The outline stays as the mark of an empty slot
// when the key is not won.
game::EndgameKeyUI& AddKeySlot(SceneObject& bar) {
  const Box slot = Box(bar, "KeySlot").Sized(kKeySize, kKeySize);
  Icon(slot, Symbol::KeyOutline, kKeySize, kWhite.WithAlpha(.22f));
  const Panel flash = Icon(slot, Symbol::Glow, 2.4f * kKeySize, theme::kYellow).Named("Flash");
  flash.Add<ui::CanvasGroup>().SetAlpha(0);
  const Panel key = Icon(slot, Symbol::Key, kKeySize).Named("Key");

  // The key lands at 1.35 s: it grows from nothing at 1 s to 1.9 times its size at 1.18 s, then
  // shrinks to 1 while its turn of 120 degrees runs out. The flash starts at 1.25 s, peaks on
  // landing and is gone at 1.95 s.
  const float landed = kKeyDelay + .35f;
  const Clip unlock =
      Clip("Unlock")
          .Scale("Key", {{kKeyDelay, 0.f}, {kKeyDelay + .18f, 1.9f, Ease::Out}, {landed, 1.f, Ease::In}})
          .Turn("Key", {{kKeyDelay, {0, 0, 120}}, {landed, 0.f, Ease::Out}})
          .Animate("Flash", kAlphaProperty, {{landed - .1f, 0.f}, {landed, .9f}, {landed + .6f, 0.f}});
  auto& step = slot.Add<game::EndgameKeyUI>();
  step._objectsToActivate = {key.object()};
  // Waits in "Rest" until the "unlock" flag is true. The delay is part of the clip, so the flag
  // can be set as soon as the panel opens.
  step._animator = slot.Add<engine::Animator>(engine::AnimatorGraph()
                                                  .State(Clip("Rest"))
                                                  .State(unlock)
                                                  .Link({.to = "Unlock", .when = {engine::IfTrue("unlock")}}),
                                              engine::TimeBase::Real);
  return step;
}

/// Its area is wider than what shows of it: after a loss the controller stretches it over the whole panel.
void AddContinue(SceneObject& sheet, UiController& controller) {
  const Box area = Box(sheet, "Continue").Sized(400, 112).At(ui::kBottom);
  // Draws nothing, but gives the area a surface to press around the visible button.
  area.Add<ui::Image>(engine::kClear);
  const Button shown = Button(area, "common.continue", Tone::Go).Sized(400, 78).At(ui::kBottom, 0, 28);
  // Area and visible button get the same two handlers in the same order, so a press beside the
  // button does what a press on it does.
  for (ui::Button* button : {&area.Add<ui::Button>(), &shown.button()}) {
    button->OnClick.Add(controller, &UiController::GoOnClick);
    button->OnClick.Add(controller, &UiController::ClickOnReturnToMenu);
  }
  controller._continueButton = area.object();
}

// The first button sits in a holder that the controller can switch apart from the button. It spans
// 76 to 180 and so overlaps Continue, at 28 to 106; the ad button, at 122 to 200, leaves room for
// Continue below and for the keys at 218.
EndPanel AddChestButtons(SceneObject& sheet, UiController& controller) {
  const Box holder(sheet, "ChestRoomOffer");
  const Button open = Button(holder, "end.open_chests", Tone::Coins)
                          .Named("OpenChestRoom")
                          .WithIcon(Symbol::Chest, 46)
                          .Sized(400, 104)
                          .At(ui::kBottom, 0, 76);
  Pulse(open);
  const Button forAd = Button(sheet, "end.open_chests", Tone::Ad)
                           .Named("RewardedChestRoom")
                           .WithIcon(Symbol::Ad, 44)
                           .Sized(400, 78)
                           .At(ui::kBottom, 0, 122);

  controller._openChestRoomGo = holder.object();
  controller._openChestRoomButtonGo = open.object();
  controller._openChestRoomButton = open.button();
  controller._rewardedChestRoomButton = forAd.object();
  controller._rewardChestRoomCanvasGroup = forAd.Add<ui::CanvasGroup>();
  return {open, forAd};
}

/// A player who is still steering at the finish line must not dismiss it unseen.
Clip Opening() {
  // Everything has arrived at .9 s, and the step then lets presses through. The names in the clip
  // are those of the children that BuildEndPanel and its helpers create.
  const float risen = kDelay + kRiseSeconds;
  return Clip("Open")
      .Animate("", kInteractableProperty, {{0, 0.f}, {risen, 1.f, Ease::Step}})
      .Scale("Place", {{.1f, 0.f}, {.55f, 1.f, Ease::Overshoot}})
      .Move("StageTag", {{0, {0, 90}}, {kRiseSeconds, 0.f, Ease::Out}})
      .Move("Sheet", {{kDelay, {0, -kSheetHeight}}, {risen, 0.f, Ease::Out}});
}

}  // namespace

EndPanel BuildEndPanel(SceneObject& canvas, UiController& controller, engine::Action onClosed) {
  // Made before the panel, its sibling, so that it lies behind it.
  controller._endgameBackgroundGo = AddShade(canvas);
  const Box panel = Box(canvas, "EndPanel").Hidden();
  AddStageTag(panel, controller);
  AddPlace(panel, controller);

  const Box sheet(panel, "Sheet");
  // The card stands on the window's lower edge, so its bottom corners stay square.
  Panel(sheet, "Card", theme::kPanel)
      .FadingTo(theme::kInk)
      .Sized(kSheetWidth, kSheetHeight)
      .At(ui::kBottom)
      .image()
      .SetContour({.cornerRadius = 40, .squareBottom = true});
  const Box keyBar = Row(sheet, "KeyBar", 14).Sized(400, kKeySize).At(ui::kBottom, 0, 218);
  // Slots are added in order, so an index in _keySteps is also the key's position in the row.
  for (int slot = 0; slot < kKeySlots; ++slot) controller._keySteps.emplace_back(AddKeySlot(keyBar));
  const Text won = Text(sheet, "end.won", 44).Sized(420, 44).Named("WinPanel").Shadowed().Above(keyBar, 12);
  won.Add<Gilding>(std::vector{controller._textRankNumber, controller._textRankLetter});
  controller._winPanel = won.object();
  // Shares its place with the win text, so the controller must show one of the two at most.
  const Text lost =
      Text(sheet, "end.lost", 32).Sized(420, 44).Named("LosePanel").Shadowed().Above(keyBar, 12);
  // A child of the lose text, so the tip comes with a loss and never with a win. It pops in at 1
  // s, once the sheet is at rest.
  PopIn(TipCard(lost, "tip.speed").At(ui::kBottom, 0, kTipHeight), kKeyDelay);
  controller._losePanel = lost.object();
  AddContinue(sheet, controller);
  const EndPanel buttons = AddChestButtons(sheet, controller);

  controller._endGamePanel = panel.object();
  controller._endGameAnimator =
      AnimateScreen(panel, Opening(), Veil::ClosingClip(panel, std::move(onClosed)));
  // No click handler has been added to these two, so the caller has to do it.
  return buttons;
}

}  // namespace content

/*
 * Builds the main menu: settings, stage counter, steering hint and a bar with the shop button. One
 * animator on the panel drives it in two layers, the first switching between classic and daily
 * layout, the second closing the menu and then launching the game. The clips find their targets by
 * name. The returned bar and panel serve as parents for the daily race's parts.
 */
#include "content/screens/menu_panel.h"

#include "content/ui/builders.h"

namespace content {
namespace {

using engine::Clip;
using engine::Ease;
using engine::kWhite;
using engine::SceneObject;

constexpr float kSlideSeconds = .4f;
constexpr float kCloseSeconds = .22f;
// Offsets from the resting place, with y pointing up: the stage counter comes from above, the bar
// from below.
const engine::Vec2 kAboveWindow{0, 240};
const engine::Vec2 kBelowWindow{0, -140};

void AddStageCounter(SceneObject& panel, game::UiController& controller) {
  const Box stage = Box(panel, "Stage").Sized(440, 120).At(ui::kTop, 0, -92);
  const Text caption = Text(stage, "menu.stage", 28).Spaced(.16f).Embossed().At(ui::kTop);
  // Left empty for the controller to fill with the stage number.
  controller._textCurrentStageMenu =
      Text::Literal(stage, "StageCounter", {}, 88).Embossed().Below(caption, 2).label();
}

void AddHint(SceneObject& panel) {
  constexpr float kSwing = 11;
  constexpr float kSwingSeconds = 1.2f;
  const Box hint = Box(panel, "Hint").Sized(480, 96).At(ui::kBottom, 0, 122);
  const Text tap = Text(hint, "menu.tap_to_run", 38).Colored(theme::kInk).Outlined(kWhite).At(ui::kTop);
  Pulse(tap, .06f);

  const Panel tip =
      Panel(hint, "Tip", theme::kPanel, Panel::kRound).Sized(0, 38).Below(tap, 4).AroundRow(10, 16);
  const Box track = Box(tip, "Track").Sized(80, 38);
  Icon(track, Symbol::Back, 16, theme::kYellow).At(ui::kLeftSide);
  Icon(track, Symbol::Next, 16, theme::kYellow).At(ui::kRightSide);
  const Panel hand = Icon(track, Symbol::Hand, 40).At(ui::kCentre, 0, -4);
  Text(tip, "menu.drag_to_steer", 20).Spaced(.04f);
  // Swings from 11 left to 11 right and back in 1.2 s. The first and last keys are equal, so the
  // loop has no jump.
  Play(hand,
       Clip("Swing")
           .Move("", {{0, {-kSwing, 0}}, {kSwingSeconds / 2, {kSwing, 0}}, {kSwingSeconds, {-kSwing, 0}}})
           .Looping());
}

Clip ClassicLayout() {
  return Clip("Classic")
      .Move("Stage", {{0, kAboveWindow}, {kSlideSeconds, 0.f, Ease::Overshoot}})
      .Move("Bar", {{0, kBelowWindow}, {kSlideSeconds, 0.f, Ease::Overshoot}})
      .Scale("Hint", PopKeys(.15f));
}

/// By scale rather than activity, because the daily race watches whether its button is active.
Clip WithoutClassicParts(Clip clip) {
  // A single key at time 0 hides each part at once. "Bar/DailyButton" is added later by the daily
  // screens, under the bar returned from here, and must keep that name.
  for (const char* part : {"Stage", "Hint", "Bar/DailyButton"}) clip.Scale(part, {{0, 0.f}});
  return clip;
}

// Presses are blocked from the first moment, so nothing can be chosen during the fade. The game
// launches when the clip ends, after .22 s.
Clip Closing(game::AnimatorEvents& events) {
  return Clip("Close")
      .Animate("", kInteractableProperty, {{0, 0.f}})
      .Animate("", kAlphaProperty, {{0, 1.f}, {kCloseSeconds, 0.f, Ease::In}})
      .Move("Bar", {{0, 0.f}, {kCloseSeconds, kBelowWindow, Ease::In}})
      .AtEnd(engine::Callback(events, &game::AnimatorEvents::LaunchGame));
}

/// The layout is a layer of its own, so that either of the two can close.
engine::AnimatorGraph MenuGraph(game::AnimatorEvents& events) {
  using engine::OnTrigger;
  // Both links need the "Swape" trigger, and the "daily" flag decides the direction. The flag
  // therefore has to be set before the trigger is fired.
  engine::AnimatorGraph graph;
  graph.State(ClassicLayout())
      .State(WithoutClassicParts(Clip("Daily")))
      .Link({.to = "Daily", .when = {OnTrigger("Swape"), engine::IfTrue("daily")}})
      .Link({.to = "Classic", .when = {OnTrigger("Swape"), engine::IfFalse("daily")}});
  // Closing starts from "Open" alone, so a second "Close" trigger cannot run the clip, and with it
  // the launch, again.
  graph.NewLayer()
      .State(Clip("Open"))
      .State(Closing(events))
      .Link({.from = {"Open"}, .to = "Close", .when = {OnTrigger("Close")}});
  return graph;
}

}  // namespace

MenuPanel BuildMenuPanel(SceneObject& canvas, game::UiController& controller, game::AnimatorEvents& events) {
  const Box panel(canvas, "Menu");
  const Button settings = Button::OfIcon(panel, "SettingsButton", Symbol::Gear, Tone::Glass)
                              .At(ui::kTopLeft, theme::kMargin, 4 - theme::kMargin);
  AddStageCounter(panel, controller);
  AddHint(panel);

  const engine::Vec2 size = MenuPanel::kButtonSize;
  // As wide as the design less a margin on either side. The shop button takes its left end, and
  // the right end stays free for the daily button.
  const Box bar = Box(panel, "Bar")
                      .Sized(ui::Canvas::kDesignSize.x - 2 * theme::kMargin, size.y)
                      .At(ui::kBottom, 0, theme::kMargin);
  const Button shop = Button(bar, "menu.shop", Tone::Coins)
                          .Named("ShopButton")
                          .WithIcon(Symbol::Shirt)
                          .Sized(size.x, size.y)
                          .At(ui::kLeftSide);

  // Carries the opacity and interactability that the closing clip animates.
  panel.Add<ui::CanvasGroup>();
  controller._menuPanel = panel.object();
  controller._menuAnimator = panel.Add<engine::Animator>(MenuGraph(events), engine::TimeBase::Real);
  controller._shopButtonGo = shop.object();
  // The settings button is not stored in the controller, so the caller gets at it through this
  // result.
  return {panel, bar, settings, shop};
}

}  // namespace content

/*
 * Shows a card with a ring that fills while the seconds run down, and tells the game how it ended.
 * Countdown sits on the same object as the Overlay and owns the outcome: time running out, the
 * close button and a cancel from the game all lead to its End, and the first of them wins. The
 * running countdown is kept once per engine, which is how a second request or a cancel finds it.
 */
#include "desktop/native/rewarded_card.h"

#include <cmath>

#include "content/ui/builders.h"
#include "desktop/native/overlay.h"
#include "engine/core/engine.h"
#include "engine/host/native_bridge.h"
#include "engine/render/builders/picture.h"
#include "sdk/monetization/native_names.h"

namespace desktop {
namespace {

using namespace content;

constexpr float kCardHeight = 500;
constexpr float kDialSize = 200;
constexpr float kRingWidth = 16;

// The bool is written as a word, so a finished "skin" is sent as "skin#true".
void ReportEnd(const std::string& placement, bool rewarded) {
  engine::NativeBridge::SendToScene(sdk::native::kAdEndedReceiver, sdk::native::kAdEnded,
                                    fmt::format("{}#{}", placement, rewarded));
}

class Countdown final : public engine::Behaviour {
 public:
  /// The one that has not ended yet, if any.
  static engine::Ref<Countdown>& Current() { return engine::PerEngine<engine::Ref<Countdown>>(); }

  // Set by the scene.
  std::string _placement;
  engine::Ref<ui::Image> _ring;
  engine::Ref<ui::Label> _secondsLeft;
  engine::Ref<engine::SceneObject> _done;

  void End(bool rewarded) {
    // A countdown that has ended is disabled, so a late click or cancel during the closing
    // animation reports nothing more.
    if (!enabled()) return;
    SetEnabled(false);
    // Cleared before the report, so that a game which answers by asking for another ad finds no
    // card in the way.
    Current() = nullptr;
    _secondsLeft->object().SetActive(!rewarded);
    _done->SetActive(rewarded);
    object().Require<Overlay>().Close();
    ReportEnd(_placement, rewarded);
  }

 private:
  // The scene's references must be set by now, which holds because the overlay is filled before
  // anything wakes. Drawing here gives the card its full number from the start.
  void OnWake() override {
    Current() = this;
    Draw();
  }

  void OnFrame() override {
    _elapsed += engine::Time::realDelta();
    Draw();
    if (_elapsed >= kRewardedCardSeconds) End(true);
  }

  void Draw() {
    // After 1.2 of 3 seconds the ring is 0.4 full and the label, rounded up, says 2. Rounding up
    // makes it start at 3 and reach 0 only at the end.
    _ring->SetFillAmount(_elapsed / kRewardedCardSeconds);
    _secondsLeft->SetText(fmt::to_string(static_cast<int>(std::ceil(kRewardedCardSeconds - _elapsed))));
  }

  float _elapsed = 0;
};

std::shared_ptr<engine::Sprite> RingSprite() {
  // Painted with two pixels for each unit of the dial, 400 across for 200. The outer radius is 99,
  // one unit inside the edge, and the inner one is 83.
  return engine::PaintSprite("rewarded/ring", engine::IVec2(2 * kDialSize), [](engine::Picture& picture) {
    const engine::Vec2 centre(kDialSize / 2);
    const float radius = kDialSize / 2 - 1;
    picture.SetExtent(engine::Vec2(kDialSize))
        .Fill(engine::Shape::Circle(centre, radius) - engine::Shape::Circle(centre, radius - kRingWidth),
              engine::kWhite);
  });
}

// Besides building the dial, this gives the countdown the parts that it redraws, so it has to run
// before the countdown wakes.
Box AddDial(engine::SceneObject& card, Countdown& countdown) {
  const Box dial = Box(card, "Dial").Sized(kDialSize, kDialSize).At(ui::kTop, 0, -Dialog::kHeaderHeight - 40);
  Spin(Icon(dial, Symbol::Rays, 1.9f * kDialSize, theme::kViolet));
  Panel(dial, "Face", theme::kSunk, Panel::kRound).Filling(2, 2);
  SpriteImage(dial, "Track", RingSprite(), engine::Vec2(kDialSize)).image().SetColor(theme::kInk);
  countdown._ring = SpriteImage(dial, "Ring", RingSprite(), engine::Vec2(kDialSize)).image();
  countdown._ring->SetColor(theme::kYellow);
  countdown._ring->SetFillMode(ui::FillMode::Clockwise);
  countdown._secondsLeft = Text::Literal(dial, "SecondsLeft", {}, 120).Shadowed().label();
  countdown._done = Icon(dial, Symbol::Check, 100, theme::kGreen).Hidden().object();
  return dial;
}

}  // namespace

void ShowRewardedCard(const std::string& placement) {
  // Asking again for the placement on show changes nothing and its count goes on. Another
  // placement is told at once that it ended without a reward.
  if (const auto& current = Countdown::Current()) {
    if (current->_placement != placement) ReportEnd(placement, false);
    return;
  }
  Overlay::Open("RewardedCard", "rewarded.title", kCardHeight, [&](Overlay& overlay, const Dialog& dialog) {
    // Must be the overlay's own object, since End looks for the Overlay beside it.
    auto& countdown = overlay.object().Add<Countdown>();
    countdown._placement = placement;
    const Box dial = AddDial(dialog.card, countdown);
    const Text promise = Text(dialog.card, "rewarded.promise", 29).Below(dial, 52);
    Text(dialog.card, "rewarded.warning", theme::kSmall)
        .Wrapped()
        .Colored(theme::kMuted)
        .Sized(400, 52)
        .Below(promise, 6);
    Button::OfIcon(dialog.card, "Close", Symbol::Close, Tone::Danger)
        .At(ui::kTopRight, 14, 14)
        .OnClick(countdown, &Countdown::End, false);
  });
}

void CancelRewardedCard(const std::string& placement) {
  // A copy of the reference, because End clears the shared one while it runs.
  const auto current = Countdown::Current();
  if (current && current->_placement == placement) current->End(false);
}

}  // namespace desktop

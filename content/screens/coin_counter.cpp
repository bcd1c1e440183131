/*
 * Builds the coin counter and keeps it in step with the balance. `CounterStaging` asks for the
 * balance after each frame and compares it with the last one, so whatever changes the coins need
 * not report it. A rise sends the difference to the gain effects, which are made beforehand and
 * start hidden. The same behaviour slides the counter out of sight for a race.
 */
#include "content/screens/coin_counter.h"

#include "content/ui/builders.h"
#include "game/flow/coins/currency_counter_behaviour.h"
#include "game/flow/coins/fx_controller.h"
#include "game/flow/coins_controller.h"

namespace content {
namespace {

using engine::Clip;
using engine::Ease;
using engine::Ref;
using engine::SceneObject;

constexpr float kHeight = 52;
constexpr int kGainSlots = 3;

/// Slides the counter away for a race, and plays the effects of each change of the balance.
class CounterStaging final : public engine::Behaviour {
 public:
  // Set by the scene.
  Ref<SceneObject> _pill, _racePanel;
  Ref<game::FxController> _gains;
  Ref<engine::Animator> _coinBump;

 private:
  static constexpr float kSlideSeconds = .2f;
  static constexpr float kSlideDistance = 90;

  static int Balance() { return Ref(game::CoinsController::Instance())->GetCurrentCoins(); }

  // The first balance is taken as the starting point, so that coins owned already do not count as
  // a gain.
  void OnFirstFrame() override {
    _gains->Init();
    _balance = Balance();
  }

  void OnAfterFrame() override {
    // The share of the slide that this frame covers, in real time: a frame of .02 seconds moves
    // `_away` by .1.
    const float step = engine::Time::realDelta() / kSlideSeconds;
    _away = engine::Clamp01(_away + (_racePanel->active() ? step : -step));
    // Squared, so that it leaves gently: with `_away` at .5 the shift is 22.5 of the 90.
    _pill->transform().SetLocalPosition({0, kSlideDistance * _away * _away, 0});
    // This behaviour is on the screen and not on the pill, so it goes on running and can bring the
    // pill back.
    _pill->SetActive(_away < 1);

    // Takes the old balance and stores the new one in a single step. From 100 to 130 the coin
    // bumps and 30 is emitted; from 130 to 100 it only bumps.
    const int before = std::exchange(_balance, Balance());
    if (_balance != before) _coinBump->Play("Bump");
    if (_balance > before) _gains->Emit(_balance - before, 1, theme::kYellow, {});
  }

  // 0 in place, 1 fully away.
  float _away = 0;
  int _balance = 0;
};

/// A ring and a burst of sparks, where the amount appears.
void AddBurst(SceneObject& gain) {
  constexpr int kSparks = 8;
  constexpr float kReach = 62;
  constexpr float kSeconds = .5f;
  const Box burst = Box(gain, "Burst").Sized(0, 0).At(ui::kRightSide, -52, -36);
  burst.Add<ui::CanvasGroup>();
  Panel(burst, "Wave", theme::kYellow, Panel::kRound).Ring(5).Sized(kReach * 1.5f, kReach * 1.5f);

  Clip clip = Clip("Burst")
                  .Scale("Wave", {{0, .2f}, {kSeconds, 1.f, Ease::Out}})
                  .Animate("", kAlphaProperty, {{kSeconds / 3, 1.f}, {kSeconds, 0.f}});
  for (int spark = 0; spark < kSparks; ++spark) {
    const std::string name = "Spark " + std::to_string(spark);
    // Eight sparks stand 45 degrees apart: number 2, at 90 degrees, travels (0, 62).
    const float angle = glm::radians(360.f * static_cast<float>(spark) / kSparks);
    Icon(burst, Symbol::Star, 18, theme::kYellow).Named(name);
    clip.Move(name,
              {{0, 0.f}, {kSeconds, kReach * engine::Vec2(std::cos(angle), std::sin(angle)), Ease::Out}});
  }
  Play(burst, std::move(clip));
}

/// Rises to the counter and fades into it.
SceneObject& AddGain(SceneObject& screen) {
  constexpr float kSeconds = 1.1f;
  const Box gain = Box(screen, "CoinGain")
                       .Sized(150, 40)
                       .At(ui::kTopRight, -theme::kMargin, -theme::kMargin - kHeight)
                       .Hidden();
  AddBurst(gain);
  Text::Literal(gain, "Amount", {}, 38).Outlined().Aligned(ui::kRightSide).Filling(14);
  gain.Add<ui::CanvasGroup>();
  // The gain stays opaque until .825 seconds and is gone at 1.1, just as the amount ends its rise.
  Play(gain, Clip("Rise")
                 .Scale("Amount", PopKeys(0))
                 .Move("Amount", {{0, {0, -36}}, {kSeconds, 0.f, Ease::In}})
                 .Animate("", kAlphaProperty, {{.75f * kSeconds, 1.f}, {kSeconds, 0.f}}));
  return gain;
}

}  // namespace

void BuildCoinCounter(SceneObject& root, SceneObject& racePanel) {
  const Box screen = Screen(root, "Coins", Order::Coins);
  const Panel pill = Panel(screen, "CoinCounter", theme::kGlass, Panel::kRound)
                         .Sized(0, kHeight)
                         .At(ui::kTopRight, -theme::kMargin, -theme::kMargin)
                         .AroundRow(8, 6);
  const Panel coin = Icon(pill, Symbol::Coin, 42);
  pill.Add<game::CurrencyCounterBehaviour>().counterText = Text::Literal(pill, "Balance", "0", 32).label();
  Box(pill, "Margin").Sized(5, kHeight);

  auto& gains = screen.Add<game::FxController>();
  for (int slot = 0; slot < kGainSlots; ++slot) gains._fxGains.emplace_back(AddGain(screen));

  auto& staging = screen.Add<CounterStaging>();
  staging._pill = pill.object();
  staging._racePanel = racePanel;
  staging._gains = gains;
  // `OnAfterFrame` plays this clip by its name, so the two have to match.
  staging._coinBump = Play(coin, Clip("Bump").Scale("", {{0, 1.f}, {.08f, 1.3f}, {.3f, 1.f}}));
}

}  // namespace content

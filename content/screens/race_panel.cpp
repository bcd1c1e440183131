#include "content/screens/race_panel.h"

#include <charconv>

#include "content/screens/tip_card.h"
#include "content/ui/builders.h"
#include "game/flow/game_controller.h"
#include "game/flow/rank_suffix.h"

namespace content {
namespace {

using engine::Clip;
using engine::Ease;
using engine::kWhite;
using engine::Ref;
using engine::SceneObject;

/// The race manager reports three times a second. This lets the bar glide between its reports, and sets the
/// rank with a small suffix and a bump when it changes.
class RaceGauges final : public engine::Behaviour {
 public:
  // Set by the scene.
  Ref<ui::Label> _reportedRank, _rank;
  Ref<ui::Slider> _reportedProgress, _bar;
  Ref<engine::Animator> _bump;

 private:
  static constexpr float kCatchUpRate = 4;

  // The last race's reports would stand until the first of this one.
  void OnEnabled() override {
    _reportedRank->SetText({});
    _reportedProgress->SetValue(0);
    _bar->SetValue(0);
  }

  void OnAfterFrame() override {
    _bar->SetValue(
        engine::Lerp(_bar->value(), _reportedProgress->value(), kCatchUpRate * engine::Time::delta()));
    int place = 0;
    const std::string& reported = _reportedRank->text();
    std::from_chars(reported.data(), reported.data() + reported.size(), place);
    if (place != std::exchange(_shownPlace, place)) ShowPlace(place);
  }

  void ShowPlace(int place) {
    _rank->SetText(place > 0 ? fmt::format("{}<size=48%>{}", place, game::RankSuffix(place)) : "");
    _rank->SetColor(place == 1 ? theme::kYellow : kWhite);
    _bump->Play("Bump");
  }

  int _shownPlace = 0;
};

/// Names, for each tutorial stage, what its course is there to teach.
class TutorialCaption final : public engine::Component {
 public:
  // Set by the scene: one for each stage from the first.
  std::vector<Ref<SceneObject>> _tips;

 private:
  void OnEnabled() override {
    const int current = game::GameController::Instance()->GetCurrentStage();
    for (int stage = 0; const auto& tip : _tips) tip->SetActive(stage++ == current);
  }
};

void AddTutorialCaption(SceneObject& panel) {
  auto& caption = panel.Add<TutorialCaption>();
  for (const char* key : {"tip.steer", "tip.speed"}) {
    const Panel tip = TipCard(panel, key).At(ui::kBottom, 0, theme::kMargin).Hidden();
    PopIn(tip, .4f);
    caption._tips.emplace_back(tip.object());
  }
}

}  // namespace

RacePanel BuildRacePanel(SceneObject& canvas, game::UiController& controller) {
  const Box panel = Box(canvas, "RacePanel").Hidden();
  const auto bar = ProgressBar(panel, "Bar").Sized(380, 24).At(ui::kTop, 0, -38);
  Icon(bar, Symbol::Flag, 50).At(ui::kRightSide, 38);
  const Panel badge = Panel(bar, "Badge", kWhite, Panel::kRound).Sized(58, 58).At(ui::kLeftSide, -48);
  const Text stage = Text::Literal(badge, "StageNumber", {}, 30).Colored(theme::kInk).Filling(7);
  const Panel flag = Panel(badge, "TownFlag", kWhite, Panel::kRound).Filling(3, 3);
  const Text rank = Text::Literal(panel, "Place", {}, 104).Embossed().Spaced(.03f).Below(bar, 16);
  AddTutorialCaption(panel);

  auto& gauges = panel.Add<RaceGauges>();
  gauges._bar = bar.control();
  gauges._rank = rank.label();
  gauges._bump = Play(rank, Clip("Bump").Scale("", {{0, 1.22f}, {.25f, 1.f, Ease::Out}}));
  gauges._reportedRank = Box(panel, "Rank").Add<ui::Label>();
  gauges._reportedRank->SetEnabled(false);
  gauges._reportedProgress = Box(panel, "Progress").Add<ui::Slider>();
  Play(panel, Clip("Open").Move("", {{0, {0, 190}}, {.35f, 0.f, Ease::Out}}));

  controller._gamePanel = panel.object();
  controller._textCurrentStageGame = stage.label();
  controller._imgFlagIngame = flag.image();
  return {*gauges._reportedRank, *gauges._reportedProgress, flag.image()};
}

}  // namespace content

/*
 * Adds the day's progress to a TownCard: a coin caption and a tick in each cell, and two bars that
 * share one place at the bottom, one for each way of scoring. The constructor leaves references in
 * the board's fields for the builder to copy. It only reads the controller, while the
 * UiController's lists each receive a bar.
 */
#include "content/daily/reward_board.h"

#include "engine/render/builders/picture.h"
#include "game/daily/reward_bar.h"

namespace content {
namespace {

using engine::SceneObject;
using game::DailyRace;

const engine::Vec2 kCellSize{144, 108};
const engine::Vec2 kBarSize{420, 18};

/// The check mark is a single image, since the controller switches only that.
std::shared_ptr<engine::Sprite> EarnedBadge() {
  return engine::PaintSprite("daily/earned", {72, 72}, [](engine::Picture& badge) {
    // The white disc reaches 5 units past the green one, which leaves a rim around it.
    badge.Fill(engine::Shape::Circle({36, 36}, 34), engine::kWhite)
        .Fill(engine::Shape::Circle({36, 36}, 29), theme::kGreen)
        .Fill(engine::Shape::Line({{22, 36}, {32, 26}, {50, 46}}, 9), engine::kWhite);
  });
}

/// A bar with a notch and a caption where each reward is earned.
ControlElement<ui::Slider> AddBar(SceneObject& panel, std::string name, const game::RewardBar::Marks& marks,
                                  const auto& needed, const char* captionKey) {
  // Starts at 18 and ends at 438 of the board's 496. A caption under the very end, 104 wide, would
  // still stop at 490.
  const auto bar = ProgressBar(panel, std::move(name), theme::kGreen, theme::kRaised)
                       .Sized(kBarSize.x, kBarSize.y)
                       .At(ui::kBottomLeft, 18, 40);
  for (int slot = 0; slot < DailyRace::kRewardSlots; ++slot) {
    // A mark is a fraction of the bar, while the notch is placed from its centre: a mark of .75
    // gives .25 * 420, or 105 to the right.
    const Panel notch = Panel(bar, "Notch", engine::kWhite, Panel::kRound)
                            .Sized(6, 22)
                            .At(ui::kCentre, (marks[slot] - .5f) * kBarSize.x);
    // The cast drops any fraction, so a need of 62.5 would read 62.
    Text::Literal(bar, "Needed", {}, 20)
        .Sized(104, 22)
        .Below(notch, 4)
        .label()
        .SetKey(captionKey, static_cast<int>(needed[slot]));
  }
  return bar;
}

}  // namespace

// The panel is declared ahead of the card, which is built on it.
RewardBoard::RewardBoard(SceneObject& parent, const game::DailyRaceController& daily,
                         game::UiController& screens)
    : panel(Panel(parent, "RewardBoard", theme::kInk.WithAlpha(.96f), 28).Sized(kSize.x, kSize.y)),
      card(panel, kCellSize) {
  for (int slot = 0; slot < DailyRace::kRewardSlots; ++slot) {
    const Panel cell = card.cells[slot];
    const Text coins = Text::Literal(cell, "CoinReward", {}, 26)
                           .Outlined()
                           .Sized(kCellSize.x, 30)
                           .At(ui::kBottom, 0, 3)
                           .Hidden();
    // Written once: a later change to the coin rewards does not reach this caption.
    coins.label().SetKey("common.gain", daily._coinReward[slot]);
    coinLabels[slot] = coins.object();
    checkmarks[slot] = SpriteImage(cell, "Earned", EarnedBadge(), {38, 38}).At(ui::kTopRight, 5, 6).image();
  }

  const auto percentages = AddBar(panel, "PercentageBar", game::RewardBar::kPercentageMarks,
                                  DailyRace::kRewardPercentages, "daily.percent");
  const auto points =
      AddBar(panel, "PointBar", game::RewardBar::kPointMarks, DailyRace::kRewardPoints, "daily.points");
  percentageBar = percentages.control();
  // For points just the filled image is kept, not the slider, so the bar must have a descendant
  // named Fill.
  pointBar = points.object().FindDescendant("Fill")->Require<ui::Image>();
  screens._goTestWithoutPoint.emplace_back(percentages.object());
  screens._goTestWithPoint.emplace_back(points.object());
}

}  // namespace content

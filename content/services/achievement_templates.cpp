/*
 * Builds the looks that the achievement components fill in: a row for the list, a row for setting
 * values by hand, and the claim pop-up. Each builder adds the SDK component, creates labels,
 * images and buttons, and stores them in the component's fields. Names, amounts and pictures are
 * left for the component to supply. The rows are handed out as templates around their builders,
 * while the pop-up is built at once.
 */
#include "content/services/achievement_templates.h"

#include "content/services/service_looks.h"
#include "content/ui/builders.h"
#include "sdk/progression/achievements/template/custom_achievement_component.h"
#include "sdk/progression/achievements/template/custom_achievement_popup_component.h"
#include "sdk/progression/achievements/template/custom_achievement_setters.h"
#include "sdk/progression/ui/progress_bar_component.h"

namespace content {
namespace {

using engine::SceneObject;
using Velkor::Services::UI::Scenix::ProgressBarComponent;
using Velkor::Template::Achievements::CustomAchievementComponent;
using Velkor::Template::Achievements::CustomAchievementPopupComponent;
using Velkor::Template::Achievements::CustomAchievementSetterComponent;

const engine::Vec2 kRowSize{420, 100};
const engine::Vec2 kSetterSize{420, 60};
constexpr float kPrizeWell = 80;
// Shared by the row's name and its bar. From 20 at the left they end at 310, and the prize's well
// begins at 420 - 12 - 80 = 328.
constexpr float kBarWidth = 290;

/// Until the prize's own picture comes.
Panel PrizeWell(SceneObject& parent, float size) {
  const Panel well = Panel(parent, "Prize", theme::kSunk, 18).Sized(size, size);
  // The callers look this child up as "RewardIcon" to hand its image to their component, so the
  // name must stay the same in all three places. The icon takes 72 percent of the well and keeps
  // its proportions when another picture replaces the crown.
  SpriteImage(well, "RewardIcon", IconSprite(Symbol::Crown), engine::Vec2(size * .72f))
      .image()
      .SetKeepsAspect(true);
  return well;
}

ProgressBarComponent& AddProgressBar(SceneObject& parent) {
  const auto bar = ProgressBar(parent, "ProgressBar", theme::kYellow, theme::kSunk).Sized(kBarWidth, 30);
  auto& progress = bar.Add<ProgressBarComponent>();
  // The bar's own "Fill" child is the image that the component gets as its progress.
  progress.ProgressContent = bar.object().FindChild("Fill")->Require<ui::Image>();
  progress.ProgressText = Text::Literal(bar, "Progress", {}, theme::kSmall).Filling(0, 2).Outlined().label();
  return progress;
}

void BuildRow(SceneObject& root) {
  // Wraps the root itself and adds no child, so the size is that of the row as a whole.
  const Box row = Box(root).Sized(kRowSize.x, kRowSize.y);
  CellGround(row).Solid();
  AnswerTaps(root);
  auto& component = root.Add<CustomAchievementComponent>();

  const Panel prize = PrizeWell(row, kPrizeWell).At(ui::kRightSide, -12);
  component.RewardIcon = prize.object().FindChild("RewardIcon")->Require<ui::Image>();
  component.Name = Text::Literal(row, "Name", {}, theme::kBody)
                       .Aligned(ui::kLeftSide)
                       .Sized(kBarWidth, 32)
                       .At(ui::kTopLeft, 20, -18)
                       .label();
  component.ProgressBar = AddProgressBar(row).object();
  // AddProgressBar sets only a size. The pin fixes the bar to the lower left corner, and repeats
  // the width and height given there.
  Element(*component.ProgressBar).widget().Pin(ui::kBottomLeft, {20, 20}, {kBarWidth, 30});
}

// Three parts side by side in 420: the name from 16 to 186, the field from 194 to 306, and the
// button from 320 to 410. A wider name would run into the field.
void BuildSetterRow(SceneObject& root) {
  const Box row = Box(root).Sized(kSetterSize.x, kSetterSize.y);
  Panel(row, "Cell", theme::kPanel);
  auto& setter = root.Add<CustomAchievementSetterComponent>();
  setter.Name = Text::Literal(row, "Name", {}, theme::kSmall)
                    .Aligned(ui::kLeftSide)
                    .Sized(170, 28)
                    .At(ui::kLeftSide, 16)
                    .label();
  const auto field = TextField(row, "ValueField").Sized(112, 48).At(ui::kLeftSide, 194);
  setter.ValueField = field.control();
  const Button set = Button::Blank(row, "SetButton", Tone::Plain).Sized(90, 50).At(ui::kRightSide, -10);
  set.AddText("Caption", "SET", theme::kBody);
  setter.SetButton = set.button();
}

}  // namespace

// Each template carries a name and the function that fills a given root, not a finished row.
engine::Template AchievementRowTemplate() { return {"AchievementRow", BuildRow}; }
engine::Template AchievementSetterRowTemplate() { return {"AchievementSetterRow", BuildSetterRow}; }

CustomAchievementPopupComponent& BuildAchievementPopup(SceneObject& root) {
  // The screen is hidden, and the component sits on it, so whoever shows the pop-up must activate
  // the screen.
  const Box screen = Screen(root, "AchievementPopup", Order::Popup).Hidden();
  auto& popup = screen.Add<CustomAchievementPopupComponent>();
  const Dialog dialog(screen, {}, 470);
  Play(screen, OpenClip());
  // The dialog is made without a title of its own; its label goes to the component to be set for
  // each achievement.
  popup.Title = dialog.title.label();
  // Neither this button nor the claim button gets a handler here. The component receives both.
  popup.CloseButton = Button::OfIcon(dialog.card, "CloseButton", Symbol::Close, Tone::Danger)
                          .At(ui::kTopRight, 14, 14)
                          .button();
  const Panel prize = PrizeWell(dialog.card, 150).At(ui::kTop, 0, -Dialog::kHeaderHeight);
  popup.RewardIcon = prize.object().FindChild("RewardIcon")->Require<ui::Image>();
  // Wrapped within the card's width less a margin on either side, in a box 64 high; a long
  // description has no more room than that.
  popup.Description = Text::Literal(dialog.card, "Description", {}, theme::kBody)
                          .Colored(theme::kMuted)
                          .Wrapped()
                          .Sized(Dialog::kWidth - 2 * theme::kMargin, 64)
                          .Below(prize, 14)
                          .label();
  const Button claim = Button::Blank(dialog.card, "ClaimButton", Tone::Go).At(ui::kBottom, 0, 28);
  claim.AddText("Caption", "CLAIM");
  popup.ClaimButton = claim.button();
  return popup;
}

}  // namespace content

/*
 * Assembles the daily race: makes its controller, gives it the rotation and the town pictures,
 * then fills the menu and the end panel and hands the controller references to the widgets it will
 * need. References flow from the builders here into the controller's fields, one set for the menu
 * and another for the end panel. What belongs to scoring by percentage or by points also goes into
 * one of two lists of the UiController. The coin rewards must be set before the boards are built,
 * since a RewardBoard writes them into its captions as it is constructed.
 */
#include "content/daily/daily_builder.h"

#include "content/daily/daily_table.h"
#include "content/daily/reward_board.h"
#include "content/daily/town_pictures.h"
#include "engine/ui/language.h"
#include "game/daily/daily_race_button_teaser.h"
#include "game/daily/notifications_controller.h"
#include "game/daily/remaining_time_text.h"
#include "sdk/progression/notifications/local_notification_handler.h"

namespace content {
namespace {

using engine::Clip;
using engine::Ease;
using engine::SceneObject;
using game::DailyRace;
using game::DailyRaceController;
using game::NotificationsController;
using game::UiController;

// By slot, in the order of the card's cells: 100 for the left one, 250 for the middle and 500 for
// the right.
constexpr DailyRaceController::PerSlot<int> kCoinRewards{100, 250, 500};
/// Slow enough to watch each reward being passed.
constexpr float kBarSpeed = .5f;

// Returns the second text, the one left empty for the score. The caption before it has its key
// already, so no caller needs a reference to it.
ui::Label& AddBestScore(SceneObject& row) {
  Text(row, "daily.best", 19).Colored(theme::kMuted);
  return Text::Literal(row, "Best", {}, 23).Colored(theme::kYellow).label();
}

// Sets the controller's menu fields; FillEndPanel sets their counterparts. The RewardBoard itself
// is a local that only carries references, so it can go once they are copied out.
void FillMenu(const DailyScreens& screens, DailyRaceController& daily, UiController& controller) {
  const RewardBoard board(screens.canvas, daily, controller);
  // Between the skyline and the runners, so that the town has its landmark seen.
  board.panel.At(ui::kTop, 0, -186);
  // The title is a row that already holds the town's name, so the flag comes after it. It starts
  // without a sprite.
  daily._imgFlagDailyRace = SpriteImage(board.card.title, "Flag", nullptr, {39, 26}).image();
  // The same label that the card's banner holds, so both refer to one countdown.
  daily._textRemainingTimeMain = board.card.banner.RemainingText;
  daily._imgMainCheckmark = board.checkmarks;
  daily._coinRewardMainTextGo = board.coinLabels;
  daily._sliderBestProgress = board.percentageBar;
  daily._imgSliderMainWith = board.pointBar;

  const Panel best = Panel(screens.canvas, "BestScore", theme::kInk.WithAlpha(.96f), Panel::kRound)
                         .Sized(0, 38)
                         .Above(board.panel, 6)
                         .AroundRow(8, 18);
  daily._textFasterThanMainWithout = AddBestScore(best);
  // Goes into the same list as the board's percentage bar, because a best score in percent means
  // nothing on a day scored by points.
  controller._goTestWithoutPoint.emplace_back(best.object());
}

/// "Faster than 91.25% of players", at the top of the end panel.
struct Verdict {
  Verdict(SceneObject& parent, std::string name)
      : box(Panel(parent, std::move(name), theme::kInk.WithAlpha(.96f), 28)
                .Sized(340, 178)
                .At(ui::kTop, 0, -84)),
        score(
            Text::Literal(box, "Score", {}, 78).Colored(theme::kYellow).Sized(310, 72).At(ui::kTop, 0, -38)),
        footnote(Row(box, "Footnote", 8).Sized(310, 28).At(ui::kBottom, 0, 10)) {
    Text(box, "daily.faster_than", 22).Spaced().Above(score, 0);
    Text(box, "daily.of_players", 22).Spaced().Below(score, -2);
  }

  // Stays the first member: the score and the footnote are made as its children, and members are
  // initialised in the order of their declaration.
  Panel box;
  Text score;
  Box footnote;
};

// Makes one verdict for scoring by percentage and one for each band of points. The percentage has
// a best score as its footnote, the bands the points they win.
void AddVerdicts(SceneObject& parent, DailyRaceController& daily, UiController& controller) {
  const Verdict percentage(parent, "PercentageVerdict");
  daily._textFasterThanWithout = AddBestScore(percentage.footnote);
  daily._textBestScore = percentage.score.label();
  controller._goTestWithoutPoint.emplace_back(percentage.box.object());

  const Box bands(parent, "PointVerdicts");
  for (std::size_t band = 0; band < DailyRace::kPointsOfTry.size(); ++band) {
    const Verdict verdict(bands, "PointVerdict");
    // A band's points are fixed, so this footnote is finished here, and just the score label is
    // left for the controller.
    Text::Literal(verdict.footnote, "Points", {}, 26)
        .Colored(theme::kGreen)
        .label()
        .SetKey("daily.points_won", DailyRace::kPointsOfTry[band]);
    daily._textFasterThanWith[band] = verdict.score.label();
    // The bands lie on the same spot, so each starts hidden; two shown together would cover one
    // another.
    daily._goFasterThanWith[band] = verdict.box.Hidden().object();
  }
  // The bands are listed as a group. A verdict for points therefore needs two things to be seen:
  // this group switched on, and its own box shown within it.
  controller._goTestWithPoint.emplace_back(bands.object());
}

/// Switched off until the bar reaches the reward.
engine::Animator& AddUnlockMotion(const Panel& cell) {
  const Panel flash = Icon(cell, Symbol::Glow, 260, theme::kYellow).Named("Flash");
  // The clip sets the glow's alpha only once it runs. Without this the glow would lie over the
  // cell from the start.
  flash.Add<ui::CanvasGroup>().SetAlpha(0);
  // The clip finds its targets by name: Flash is the glow made above, and Earned is the tick that
  // RewardBoard puts in the cell, so the board has to be built first. The first scale peaks at
  // 1.25 after .15 seconds and is back at 1 by .5, while the glow fades from .9 to nothing in .6.
  auto& animator =
      Play(cell, Clip("Unlock")
                     .Scale("", {{0, 1.f}, {.15f, 1.25f, Ease::Out}, {.5f, 1.f, Ease::Overshoot}})
                     .Scale("Earned", PopKeys(.1f))
                     .Animate("Flash", kAlphaProperty, {{0, .9f}, {.6f, 0.f}}));
  animator.SetEnabled(false);
  return animator;
}

// Besides the counterparts of the menu's fields, the end panel gets the verdicts and an unlock
// motion for each cell.
void FillEndPanel(const DailyScreens& screens, DailyRaceController& daily, UiController& controller) {
  AddVerdicts(screens.verdict, daily, controller);
  const RewardBoard board(screens.endSheet, daily, controller);
  board.panel.Above(screens.tryAgain, 14);
  daily._imgCheckmark = board.checkmarks;
  daily._coinRewardTextGo = board.coinLabels;
  daily._sliderProgress = board.percentageBar;
  daily._imgSliderWith = board.pointBar;
  for (int slot = 0; slot < DailyRace::kRewardSlots; ++slot) {
    daily._previewAnimator[slot] = AddUnlockMotion(board.card.cells[slot]);
  }
  // One click reaches both controllers: the daily race has a handler added before the screens' own
  // and another after it.
  screens.noThanks.OnClick(daily, &DailyRaceController::NoThanks)
      .OnClick(controller, &UiController::ClickOnReturnToMenu)
      .OnClick(daily, &DailyRaceController::ReturnToMenu);
}

void WireDailyButton(const DailyScreens& screens, DailyRaceController& daily) {
  auto& teaser = screens.enter.Add<game::DailyRaceButtonTeaser>();
  teaser.remainingTimeText = screens.countdown.object().Add<game::RemainingTimeText>();
  // A change of day sets the teaser up again, so that it does not keep the state of the day
  // before.
  teaser.remainingTimeText->onDayChange.Add(teaser, &game::DailyRaceButtonTeaser::ReSetup);
  daily._dailyRaceButton = screens.enter.OnClick(daily, &DailyRaceController::ClickOnDailyRaces).button();
}

/// Keeps the reminders on its object in the player's language.
class ReminderTexts final : public engine::Component {
  void OnWake() override {
    ui::Language::OnChanged().Add(this, &ReminderTexts::Translate);
    // The event tells only of later changes, so the first texts are set by hand.
    Translate();
  }
  // The reminders hold the translated text and not its key, so both are copied anew for each
  // language.
  void Translate() {
    auto& reminders = object().Require<NotificationsController>();
    reminders.newRaceText = ui::Language::Text("daily.reminder_new_race");
    reminders.raceEndsSoonText = ui::Language::Text("daily.reminder_ends_soon");
  }
};

void AddReminders(SceneObject& parent) {
  SceneObject& object = parent.AddChild("Notifications");
  auto& handler = object.Add<Velkor::LocalNotificationHandler>();
  auto& reminders = object.Add<NotificationsController>();
  // Comes after the NotificationsController, which it looks up on this same object when it wakes.
  object.Add<ReminderTexts>();
  handler.OnNotificationsSettingsChanged.Add(reminders,
                                             &NotificationsController::OnNotificationsSettingsChanged);
  handler.OnAppLaunchedFromNotification.Add(reminders, &NotificationsController::OnAppLaunchedFromNotif);
}

}  // namespace

DailyRaceController& BuildDailyRace(SceneObject& root, const RaceScreens& screens,
                                    std::span<const DailyRace::ItemPtr> shopItems) {
  auto& daily = root.AddChild("Daily race").Add<DailyRaceController>();
  // A bad entry throws before the assignment, so the controller never holds part of a rotation.
  daily._listDailyRaces = ReadDailyRaces(engine::DataValue::Load("daily_races.json"),
                                         engine::DataValue::Load("courses/towns.json"), shopItems);
  daily._coinReward = kCoinRewards;
  daily._coinSprite = IconSprite(Symbol::Coin);
  daily._endAnimSpeed = kBarSpeed;
  // Both lists follow kTowns, so one index finds a town in either: index 2 is Tokyo's logo and
  // Tokyo's flag.
  for (const game::TownType town : kTowns) {
    daily._logoTowns.push_back(TownLogo(town));
    daily._flagTowns.push_back(TownFlag(town));
  }
  // During the race the logos stand in for the flags. This has to follow the loop that fills them.
  daily._flagTownsIngame = daily._logoTowns;
  daily._imgFlagDailyRaceInGame = screens.race.flag;
  daily._uiController = screens.controller;

  WireDailyButton(screens.daily, daily);
  FillMenu(screens.daily, daily, screens.controller);
  FillEndPanel(screens.daily, daily, screens.controller);
  AddReminders(daily.object());
  return daily;
}

}  // namespace content

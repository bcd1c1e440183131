/*
 * Times a try, scores it, pays what it earned and shows the result. `Play` notes the start time
 * and puts the display back to the recorded progress. `FinishRace` turns the elapsed time into a
 * percentage, gets the reward count from one of the two scoring methods, pays the new slots and
 * saves. The bar then either jumps to its place or is animated by `FillBar`, which plays the
 * unlocks as it passes their marks.
 */
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/util/scene/static_wait_for_seconds.h"
#include "game/daily/daily_race_controller.h"
#include "game/daily/reward_bar.h"
#include "game/flow/coins_controller.h"
#include "game/meta/shop/sub_shop_controller.h"
#include "sdk/monetization/varnex/ad_manager.h"

namespace game {
namespace {

using engine::Log;
using engine::Time;
using foundation::StaticWaitForSeconds;

std::string PercentText(float pourcent) { return fmt::format("{:.2f}%", pourcent); }

}  // namespace

void DailyRaceController::Play() {
  _startTimer = Time::now();
  // The last try's animation may have been cut short by a quick retry.
  _barAnimation.Stop();
  ShowProgress();
  // Or the unlocks of the last try would play again when the end panel opens.
  for (const auto& preview : _previewAnimator) preview->SetEnabled(false);
}

void DailyRaceController::ShowProgress() {
  const DailyRace& race = GetCurrentDailyRace();
  _imgFlagDailyRace->SetSprite(OfTown(_flagTowns));
  _imgFlagDailyRaceInGame->SetSprite(OfTown(_flagTownsIngame));
  for (const auto& bar : {_imgSliderWith, _imgSliderMainWith})
    bar->SetFillAmount(RewardBar::OfPoints(race.PlayerPoint));
  for (const auto& bar : {_sliderProgress, _sliderBestProgress}) {
    bar->SetValue(RewardBar::OfPercentage(race.PlayerBestScore));
  }
  _textFasterThanMainWithout->SetText(PercentText(race.PlayerBestScore));
  ShowCheckmarks(race.NbRewardGet);
}

void DailyRaceController::ShowCheckmarks(int count) {
  for (int slot = 0; slot < DailyRace::kRewardSlots; ++slot) {
    _imgCheckmark[slot]->SetEnabled(slot < count);
    _imgMainCheckmark[slot]->SetEnabled(slot < count);
  }
}

void DailyRaceController::FinishRace() {
  DailyRace& race = GetCurrentDailyRace();
  const float pourcent = race.GetPourcentWithTime(static_cast<float>(Time::now() - _startTimer), _withNerf);
  Log::Info("pourcent : {}", pourcent);

  const int paidBefore = race.NbRewardGet;
  const int rewards = _withPoint ? ScoreByPoints(pourcent) : ScoreByPercentage(pourcent);
  // Pays only slots not paid before: going from one reward to three pays slots 1 and 2. A weaker
  // try, with fewer rewards than were paid, pays nothing.
  for (int slot = paidBefore; slot < rewards; ++slot) PayReward(slot);
  // Must follow the payments, because it raises `NbSkinGet`, and `PayReward` would then give coins
  // in place of the items just won. The condition keeps a weaker try from lowering the count.
  if (rewards > paidBefore) race.SetNbReward(rewards);
  race.QuickSave();

  const float target = _withPoint ? RewardBar::OfPoints(race.PlayerPoint) : RewardBar::OfPercentage(pourcent);
  if (rewards == paidBefore) {
    // Without a new reward the bar moves at once, and never backwards.
    SetBar(std::max(bar(), target));
  } else if (_withPoint || pourcent >= race.PlayerBestScore) {
    _barAnimation = StartTask(FillBar(paidBefore, target));
  }
}

int DailyRaceController::ScoreByPoints(float pourcent) {
  DailyRace& race = GetCurrentDailyRace();
  const int points = race.GetPointByPourcent(pourcent);
  for (std::size_t band = 0; band < _goFasterThanWith.size(); ++band) {
    // The values in `kPointsOfTry` all differ, so exactly one band is shown: 80 percent gives 300
    // points, which is band 1.
    const bool scored = points == DailyRace::kPointsOfTry[band];
    _goFasterThanWith[band]->SetActive(scored);
    if (scored) _textFasterThanWith[band]->SetText(PercentText(pourcent));
  }
  _imgSliderMainWith->SetFillAmount(RewardBar::OfPoints(race.PlayerPoint));
  return DailyRace::GetNbRewardByPoint(static_cast<float>(race.PlayerPoint));
}

int DailyRaceController::ScoreByPercentage(float pourcent) {
  const float best = GetCurrentDailyRace().PlayerBestScore;
  _textBestScore->SetText(PercentText(pourcent));
  _textFasterThanWithout->SetText(PercentText(best));
  _textFasterThanMainWithout->SetText(PercentText(best));
  _sliderBestProgress->SetValue(RewardBar::OfPercentage(best));
  // Counts this try alone, not the best one. After a 95, a try of 80 returns 1 although two slots
  // were paid.
  return DailyRace::GetNbRewardByPourcent(pourcent);
}

void DailyRaceController::PayReward(int slot) {
  const auto& item = GetShopitemByIndex(slot);
  // A slot at or past `NbSkinGet` must hold an item, since it is asked here whether it is
  // unlocked.
  if (slot < GetCurrentDailyRace().NbSkinGet || item->IsUnlocked()) {
    return CoinsController::Instance()->AddCoins(_coinReward[slot]);
  }
  SubShopController::Instance().UnlockItem(item, true);
  // If one race wins several items, the last one paid is the one that `ReturnToMenu` opens.
  _lastShopItemReward = item;
}

// On real time, because the finish has all but stopped the game's.
engine::Task DailyRaceController::FillBar(int paidBefore, float target) {
  const float step = _endAnimSpeed * Time::kDefaultStep;
  const RewardBar::Marks& marks = _withPoint ? RewardBar::kPointMarks : RewardBar::kPercentageMarks;
  co_await StaticWaitForSeconds::wfs1;
  co_await StaticWaitForSeconds::wfs0_15;

  // The limit of 1 ends the loop even for a target beyond a full bar.
  for (int slot = paidBefore; bar() < std::min(target, 1.f);) {
    co_await engine::EndOfFrame();
    SetBar(std::min(bar() + step, target));
    // `slot` carries over between frames, so each unlock plays once, and one step that passes two
    // marks plays both.
    for (; slot < GetCurrentDailyRace().NbRewardGet && bar() >= marks[slot]; ++slot) PlayUnlock(slot);
  }
  Log::Info("!@ nbReward {}", GetCurrentDailyRace().NbRewardGet);
  // Also ticks slots whose mark the animation did not pass, as when the bar already stood at the
  // target and the loop never ran.
  ShowCheckmarks(GetCurrentDailyRace().NbRewardGet);
}

// Must choose the same widget as `SetBar`, or the loop in `FillBar` would wait on a bar that does
// not move.
float DailyRaceController::bar() const {
  return _withPoint ? _imgSliderWith->fillAmount() : _sliderProgress->value();
}

void DailyRaceController::SetBar(float value) {
  if (_withPoint) {
    _imgSliderWith->SetFillAmount(value);
  } else {
    _sliderProgress->SetValue(value);
  }
}

void DailyRaceController::PlayUnlock(int slot) {
  _imgCheckmark[slot]->SetEnabled(true);
  // `Play` disabled these animators, so each has to be enabled again here.
  _previewAnimator[slot]->SetEnabled(true);
  _previewAnimator[slot]->Rebind();
}

void DailyRaceController::ReturnToMenu() {
  // Taking the item out clears it, so a later return to the menu does not open the shop for it
  // again.
  if (const auto item = std::exchange(_lastShopItemReward, nullptr)) {
    SubShopController::Instance().OpenShopOnItem(item);
    item->Select();
  }
}

void DailyRaceController::NoThanks() { Varnex::ADManager::Instance().OpenAd("extra_win"); }

}  // namespace game

/*
 * Keeps one race's progress for a day and turns finish times into percentages, points and reward
 * counts. `Init` takes the stored progress if it passes `IsSound` and belongs to the requested
 * day, and otherwise falls back to `Reset`. A finish time goes through `GetPourcentWithTime`,
 * which may shorten it, maps it to a band, adjusts the result by try number and then updates the
 * progress fields. Those changes stay in memory until `QuickSave` writes them.
 */
#include "game/daily/daily_race.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/cache/data_cache.h"
#include "kits/shop/items/shop_item.h"

namespace game {
namespace {

using engine::Log;
using engine::Random;
using Velkor::DataCache;
using Velkor::Libs::JSON::JSONArray;
using Velkor::Libs::JSON::JSONNode;

// The race's `Id` is appended to both keys, so races with different ids keep separate saves.
constexpr const char* kCanPlayKey = "SaveDailyRaceCanPlay";
constexpr const char* kArrayKey = "SaveDailyRaceArray";
constexpr int kMostNerfSeconds = 5;
constexpr float kHighestScore = 99.88f;

/// The largest that each saved number after the day index can be.
constexpr std::array kSavedLimits{1'000'000,
                                  DailyRace::kMostPoints,
                                  100 * 100,
                                  DailyRace::kRewardSlots,
                                  DailyRace::kRewardSlots,
                                  DailyRace::kRewardSlots};

// Checks the whole array before `Load` assigns a field from it. Seven numbers are needed: the day
// index and one for each limit. The day index has no range here, since a clock that was set back
// can make it negative and `Init` compares it anyway.
bool IsSound(const JSONNode& saved) {
  if (!saved.IsArray() || saved.Count() <= std::ssize(kSavedLimits) || !saved[0].IsNumber()) return false;
  for (int i = 0; i < std::ssize(kSavedLimits); ++i) {
    const JSONNode number = saved[i + 1];
    // The limit of `kRewardSlots` also matters to later loops, which use the saved counts as slot
    // indexes.
    if (!number.IsNumber() || number.ToDouble() < 0 || number.ToDouble() > kSavedLimits[i]) return false;
  }
  return true;
}

/// Rises from `low` at the slow end of a band to `high` at its fast end.
float InBand(float time, float fast, float slow, float low, float high) {
  // With 20 and 25 seconds as the band's ends and 90 to 99 as its scores, a time of 22.5 gives 90
  // + 9 * 2.5 / 5 = 94.5.
  return low + (high - low) * (slow - time) / (slow - fast);
}

}  // namespace

void DailyRace::Init(int dayIndex) {
  // Neither value is saved. With a last time of 0, a slow second try after a reload does not count
  // as an improvement in `Flattered`.
  PlayerLastTime = PlayerLastPourcent = 0;
  // A sound save of another day has already filled the fields by now, so `Reset` has to overwrite
  // them. It leaves `DayIndex` alone, which is why that is set first.
  if (!Load() || dayIndex != DayIndex) {
    DayIndex = dayIndex;
    return Reset();
  }
  // An item that was won elsewhere counts as paid. The slots that pay coins are still to be earned.
  while (NbRewardGet >= NbCoinsReward && NbRewardGet < kRewardSlots && Owns(NbRewardGet)) ++NbRewardGet;
}

bool DailyRace::Load() {
  const JSONNode saved = DataCache::GetValue(kArrayKey + Id);
  for (const JSONNode& number : saved.Children()) Log::Info("{}", number.Value());
  if (!IsSound(saved)) return false;
  CanPlay = DataCache::GetValue(kCanPlayKey + Id, true).ToBool();
  DayIndex = saved[0].ToInt();
  CurrentNbTry = saved[1].ToInt();
  PlayerPoint = saved[2].ToInt();
  PlayerBestScore = saved[3].ToFloat() / 100;
  NbRewardGet = saved[4].ToInt();
  NbSkinGet = saved[5].ToInt();
  NbCoinsReward = saved[6].ToInt();
  return true;
}

void DailyRace::QuickSave() const {
  const JSONArray numbers;
  // The order must match the indexes in `Load` and the limits in `kSavedLimits`. The score is
  // stored in whole hundredths, so 94.568 becomes 9456 and loads as 94.56.
  for (int number : {DayIndex, CurrentNbTry, PlayerPoint, static_cast<int>(PlayerBestScore * 100),
                     NbRewardGet, NbSkinGet, NbCoinsReward}) {
    numbers.Add(number);
  }
  DataCache::CacheValue(kCanPlayKey + Id, CanPlay);
  DataCache::CacheValue(kArrayKey + Id, numbers);
}

void DailyRace::CheckSave() const {
  for (const JSONNode& number : DataCache::GetValue(kArrayKey + Id).Children())
    Log::Info("Save : {}", number.Value());
}

void DailyRace::SetDay(int dayIndex) {
  if (std::exchange(DayIndex, dayIndex) != dayIndex) Reset();
}

void DailyRace::Reset() {
  CanPlay = true;
  PlayerLastTime = PlayerLastPourcent = PlayerBestScore = PlayerBestTime = 0;
  CurrentNbTry = PlayerPoint = NbRewardGet = NbSkinGet = 0;
  // Counts owned items regardless of position: owning any two makes slots 0 and 1 the ones that
  // pay coins.
  for (int slot = 0; slot < kRewardSlots; ++slot) NbSkinGet += Owns(slot);
  NbCoinsReward = NbSkinGet;
}

// A slot without an item counts as not owned.
bool DailyRace::Owns(int slot) const { return ShopItems[slot] && ShopItems[slot]->IsUnlocked(); }

float DailyRace::GetPourcentWithTime(float playerTime, bool withNerf) {
  if (withNerf && playerTime < BestRewardTime) {
    // The new best time lies half a second above this try, so the try still falls in the top band:
    // 18 seconds gives reward times of 18.5, about 24.6 and 30.7, and 37.
    if (DebugMode) RewriteRewardTimes(playerTime + 0.5f);
    // `CurrentNbTry` still excludes this try, so the first loses nothing, the fourth loses three
    // seconds, and from the sixth on it is five.
    playerTime -= static_cast<float>(std::min(CurrentNbTry, kMostNerfSeconds));
  }
  PlayerBestTime = std::min(PlayerBestTime, playerTime);

  const float truePourcent = GetTruePourcentWithTime(playerTime);
  Log::Info("True pourcent : {:.2f}", truePourcent);
  PlayerLastPourcent = Flattered(truePourcent, playerTime);
  Log::Info("Fake pourcent : {:.2f}", PlayerLastPourcent);

  // These updates come last because `Flattered` needs the previous try's time, the earlier best
  // score and the number of tries before this one.
  PlayerLastTime = playerTime;
  ++CurrentNbTry;
  PlayerBestScore = std::max(PlayerBestScore, PlayerLastPourcent);
  return PlayerLastPourcent;
}

void DailyRace::RewriteRewardTimes(float bestTime) {
  BestRewardTime = bestTime;
  SecondRewardTime = 1.33f * bestTime;
  ThirdRewardTime = 1.66f * bestTime;
  FourthRewardTime = 2 * bestTime;
}

float DailyRace::GetTruePourcentWithTime(float playerTime) const {
  // Capping the time keeps the last band from going below 0. With a fourth time of 40, a try of 60
  // seconds scores 25, and one of 80 or more scores 0.
  const float time = std::min(playerTime, 2 * FourthRewardTime);
  if (time <= BestRewardTime) {
    return time <= PlayerBestTime ? Random::Range(PlayerBestScore, kHighestScore)
                                  : Random::Range(99.f, 99.72f);
  }
  if (time <= SecondRewardTime) return InBand(time, BestRewardTime, SecondRewardTime, 90, 99);
  if (time <= ThirdRewardTime) return InBand(time, SecondRewardTime, ThirdRewardTime, 75, 90);
  if (time <= FourthRewardTime) return InBand(time, ThirdRewardTime, FourthRewardTime, 50, 75);
  return InBand(time, FourthRewardTime, 2 * FourthRewardTime, 0, 50);
}

// The first try always earns the first reward, and neither of the first two earns the last.
float DailyRace::Flattered(float pourcent, float playerTime) const {
  const bool top = playerTime <= BestRewardTime;
  const bool slow = playerTime > ThirdRewardTime;
  switch (CurrentNbTry) {
    case 0:
      // The range starts at 75, exactly the first entry of `kRewardPercentages`.
      if (slow) return Random::Range(75.f, 78.4f);
      return top ? Random::Range(96.f, 98.8f) : pourcent;
    case 1:
      // Only a slow try that improves on the previous one is lifted. Otherwise it keeps its true
      // value, such as 62.5 for 35 seconds between reward times of 30 and 40.
      if (slow && playerTime < PlayerLastTime) return Random::Range(75.f, 77.8f);
      return top ? Random::Range(std::max(PlayerBestScore, 95.f), 98.8f) : pourcent;
    default:
      return top && playerTime <= PlayerBestTime ? Random::Range(PlayerBestScore, kHighestScore) : pourcent;
  }
}

int DailyRace::GetPointByPourcent(float pourcent) {
  // The count runs from 0 to 3 and indexes the four entries: 80 percent reaches one threshold and
  // gives 300 points.
  const int points = kPointsOfTry[GetNbRewardByPourcent(pourcent)];
  PlayerPoint = std::min(PlayerPoint + points, kMostPoints);
  // Returns the try's full points even if the cap cut the total. At 1900, a try worth 300 raises
  // the total to 2000 but still returns 300, which `ScoreByPoints` uses to find the band.
  return points;
}

int DailyRace::GetNbRewardByPourcent(float pourcent) {
  return static_cast<int>(
      std::ranges::count_if(kRewardPercentages, [&](float needed) { return pourcent >= needed; }));
}

int DailyRace::GetNbRewardByPoint(float point) {
  return static_cast<int>(
      std::ranges::count_if(kRewardPoints, [&](int needed) { return point >= static_cast<float>(needed); }));
}

void DailyRace::SetNbReward(int nb) {
  NbRewardGet = nb;
  // Never lowers the count, because items owned at the day's start may already put it above `nb`.
  NbSkinGet = std::max(NbSkinGet, nb);
}

}  // namespace game

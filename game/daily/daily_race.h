#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/template.h"
#include "game/meta/town_type.h"

namespace Velkor::Orvan::Shop {
class ShopItem;
}

namespace game {

/// One town's daily race, and the player's progress on it today. The percentage that a try scores is no real
/// ranking: it maps the time onto bands between the reward times, and flatters the first tries.
class DailyRace {
 public:
  using ItemPtr = std::shared_ptr<Velkor::Orvan::Shop::ShopItem>;

  static constexpr int kRewardSlots = 3;
  static constexpr int kMostPoints = 2000;
  /// What it takes to earn each reward.
  static constexpr std::array<float, kRewardSlots> kRewardPercentages{75, 90, 99};
  static constexpr std::array<int, kRewardSlots> kRewardPoints{300, 700, kMostPoints};
  /// The points of one try, by the number of reward percentages that it reached.
  static constexpr std::array<int, kRewardSlots + 1> kPointsOfTry{200, 300, 400, kMostPoints};

  // Set from the table of daily races.
  std::string Id = "0";
  /// Lets a try that beats the best reward time rewrite the reward times.
  bool DebugMode = false;
  game::TownType TownType = game::TownType::Default;
  engine::Template Pattern;
  float BestRewardTime = 20;
  float SecondRewardTime = 25;
  float ThirdRewardTime = 30;
  /// Twice this time scores nothing.
  float FourthRewardTime = 40;
  std::array<ItemPtr, kRewardSlots> ShopItems;
  float DebugTime = 0;

  // Today's progress.
  float PlayerLastTime = 200;
  float PlayerLastPourcent = 50;
  float PlayerBestScore = 0;
  /// Not saved, and 0 after `Reset`, so that no time counts as a best time from then on.
  float PlayerBestTime = 0;
  int PlayerPoint = 0;
  /// Slots paid today.
  int NbRewardGet = 0;
  /// Slots that were paid, or whose item is owned.
  int NbSkinGet = 0;
  /// The leading slots that pay coins, because that many items were owned when the day began.
  int NbCoinsReward = 0;
  int CurrentNbTry = 0;
  int DayIndex = -1;
  bool CanPlay = true;

  /// Loads that day's progress; progress of another day, or a damaged save, starts the day fresh.
  void Init(int dayIndex);
  void SetDay(int dayIndex);
  /// Starts a fresh day, without saving it.
  void Reset();
  void QuickSave() const;
  void Save() const { QuickSave(); }

  /// Scores a finished try and records it. The nerf takes up to five seconds off a top time, one for each
  /// try.
  float GetPourcentWithTime(float playerTime, bool withNerf);
  float GetTruePourcentWithTime(float playerTime) const;
  /// Adds the try's points to the day's, and returns them.
  int GetPointByPourcent(float pourcent);
  static int GetNbRewardByPourcent(float pourcent);
  static int GetNbRewardByPoint(float point);
  void SetNbReward(int nb);
  void SetCanPlay(bool canPlay) { CanPlay = canPlay; }

  // For debugging.
  void CheckSave() const;
  void TestCalcul() const { GetTruePourcentWithTime(DebugTime); }
  void FakeTestCalcul() { GetPourcentWithTime(DebugTime, false); }

 private:
  bool Load();
  bool Owns(int slot) const;
  void RewriteRewardTimes(float bestTime);
  float Flattered(float pourcent, float playerTime) const;
};

}  // namespace game

/*
 * Tests the scoring of a daily race without its scene: a time becomes a percentage, the percentage
 * earns points, and the points earn rewards. A race is built with fresh items and then reads its
 * save in Init, so what RaceOn returns shows what was kept for that day. The saves are written
 * straight into the cache, damaged ones included.
 */
#include "foundation/cache/data_cache.h"
#include "game/daily/daily_race.h"
#include "kits/shop/items/shop_item.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using Velkor::DataCache;

/// With the reward times 20, 25, 30 and 40 seconds.
class DailyScoring : public EngineTest {
 protected:
  static DailyRace RaceOn(int day) {
    DailyRace race;
    for (int slot = 0; slot < DailyRace::kRewardSlots; ++slot) {
      race.ShopItems[slot] = std::make_shared<Velkor::Orvan::Shop::ShopItem>();
      race.ShopItems[slot]->id = std::to_string(slot);
    }
    race.Init(day);
    return race;
  }

  static void SaveArray(std::string_view json) {
    DataCache::CacheValue("SaveDailyRaceArray0", Velkor::JSONNode::Parse(json));
    // A fresh race can be played, so this flag tells a save that was kept from one that was
    // dropped.
    DataCache::CacheValue("SaveDailyRaceCanPlay0", false);
  }
};

TEST_F(DailyScoring, TimesMapOntoBandsAndTheFirstTriesAreFlattered) {
  struct Case {
    std::vector<float> times;
    bool nerf;
    float lowest, highest;
  };
  // Between two reward times the percentage runs in a straight line: 20 seconds give 99, 25 give
  // 90, 30 give 75 and 40 give 50. So 22 gives 99 - 2/5 * 9 = 95.4. A first try of 35 would give
  // 62.5 but is lifted to at least 75.
  const std::vector<Case> cases = {
      {{35}, false, 75, 78.4f},         {{15}, false, 96, 98.8f},
      {{22}, false, 95.4f, 95.4f},      {{40, 35}, false, 75, 77.8f},
      {{30, 35}, false, 62.5f, 62.5f},  {{30, 15}, false, 95, 98.8f},
      {{30, 30, 19}, true, 99, 99.72f}, {{30, 30, 27.5f}, true, 82.5f, 82.5f},
      {{30, 30, 60}, false, 25, 25},    {{30, 30, 100}, false, 0, 0},
  };
  for (const Case& tries : cases) {
    DailyRace race = RaceOn(0);
    // Earlier tries matter only through their effect on the last, whose percentage is the one
    // checked.
    for (float time : tries.times) race.GetPourcentWithTime(time, tries.nerf);
    EXPECT_GE(race.PlayerLastPourcent, tries.lowest - 1e-3f) << testing::PrintToString(tries.times);
    EXPECT_LE(race.PlayerLastPourcent, tries.highest + 1e-3f) << testing::PrintToString(tries.times);
  }
}

TEST_F(DailyScoring, PointsAddUpToTheirCap) {
  DailyRace race = RaceOn(0);
  // One race takes all four, so the totals build up: 200, then 300 and 400 more, then the cap of
  // 2000.
  for (auto [pourcent, total, rewards] :
       {std::tuple{74.f, 200, 0}, {75.f, 500, 1}, {90.f, 900, 2}, {99.f, 2000, 3}}) {
    race.GetPointByPourcent(pourcent);
    EXPECT_EQ(race.PlayerPoint, total);
    EXPECT_EQ(DailyRace::GetNbRewardByPoint(static_cast<float>(total)), rewards);
  }
}

TEST_F(DailyScoring, OnlyASoundSaveOfTheSameDayIsKept) {
  SaveArray("[3, 2, 700, 9123, 2, 2, 0]");
  // The score is stored in hundredths, 9123 for 91.23.
  EXPECT_FLOAT_EQ(RaceOn(3).PlayerBestScore, 91.23f);
  EXPECT_FALSE(RaceOn(3).CanPlay);
  for (const int otherDay : {4, -1}) EXPECT_TRUE(RaceOn(otherDay).CanPlay);

  // Too short, a negative count, a number out of range, a text among the numbers, and no array at
  // all. One bad entry discards the whole save, not just its own value.
  for (const char* damaged : {"[3, 2, 700]", "[3, 2, 700, 9123, -5, 2, 0]", "[3, 2, 700, 9123, 2, 2, 1e9]",
                              R"([3, "two", 700, 9123, 2, 2, 0])", R"({"day": 3})"}) {
    SaveArray(damaged);
    const DailyRace race = RaceOn(3);
    EXPECT_TRUE(race.CanPlay && race.PlayerPoint == 0 && race.NbRewardGet == 0) << damaged;
  }
}

TEST_F(DailyScoring, ARestartLeavesUnpaidCoinSlotsToBeEarned) {
  // The item of the first slot is already owned, so that slot pays coins instead. After the
  // restart it must count as a coin slot but not as a reward already won.
  DataCache::CacheValue("VelkorShopItemUnlocked-0", true);
  RaceOn(1).Save();
  StartEngine();
  const DailyRace race = RaceOn(1);
  EXPECT_EQ(race.NbCoinsReward, 1);
  EXPECT_EQ(race.NbRewardGet, 0);
}

}  // namespace
}  // namespace game

/*
 * Runs two long automated sessions, each in a European and an American time zone. The career has
 * to reach stage 5 and eight unlocked items within twelve races; the monkey has to restart at
 * least once and leave fifteen entries in its tally of taps.
 */
#include "game/meta/shop/sub_shop_controller.h"
#include "tests/game/game_test.h"
#include "tools/driver/career.h"
#include "tools/driver/monkey.h"

namespace {

/// Short forms of `frelto-autoplay --career` and `--monkey`. Both throw at the first fault.
class Endurance : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  // Set in the constructor, so the zone is in place before a test body starts the game.
  Endurance() { host().deviceInfo.timeZone = GetParam(); }

  driver::GameDriver _game{*this};
};

TEST_P(Endurance, ACareerGetsOnAndCollectsItems) {
  driver::Career career(*this, _game, 1);
  int stage = 0;
  // Each race overwrites the stage, so the check below sees what the twelfth reported.
  for (int race = 0; race < 12; ++race) stage = career.PlayRace(driver::Pilot::Steer).stage;
  EXPECT_GE(stage, 5);
  EXPECT_GE(game::SubShopController::Instance().CountUnlockedItems(), 8);
}

TEST_P(Endurance, AMonkeyLeavesTheGamePlayable) {
  _game.StartAt(4);
  const auto tally = driver::Monkey(*this, _game, 1).Play(400);
  EXPECT_GT(tally.restarts, 0);
  EXPECT_GE(tally.taps.size(), 15u);
}

INSTANTIATE_TEST_SUITE_P(InAndOutsideEurope, Endurance, testing::Values("Europe/Paris", "America/New_York"));

}  // namespace

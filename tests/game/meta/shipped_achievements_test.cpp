/*
 * Checks the shipped achievements against the shop: every threshold needs a prize that the shop
 * can supply, and a prize with an action token can be claimed. Both tests set the application up
 * without the game's Launch.
 */
#include "sdk/core/sdk.h"
#include "sdk/progression/achievements/achievements_controller.h"
#include "sdk/shop/shop_controller.h"
#include "tests/game/game_test.h"

namespace {

using Velkor::AchievementsController;
using Velkor::Services::MetaGame::Achievements::Model::AchievementsCatalogue;
using Velkor::Services::MetaGame::Shop::CURRENCY;
using Velkor::Services::MetaGame::Shop::ShopController;

using ShippedAchievements = GameTest;

TEST_F(ShippedAchievements, TheStartUpLoadsThemAndEveryPrizeIsInTheShop) {
  ExpectError("Failed to init the SDK with account creation");
  StartEngine();
  app::SetUp();
  Await(Velkor::SDK::InitServices());
  const auto catalogue = AchievementsCatalogue::Instance();
  ASSERT_TRUE(catalogue);
  EXPECT_EQ(catalogue->Achievements.size(), 4u);
  // Adding up HasActionToken counts the thresholds that carry a token; exactly one is expected
  // across all achievements.
  int ticketed = 0;
  for (const auto& [id, achievement] : catalogue->Achievements) {
    for (const auto& threshold : achievement->Thresholds) {
      ASSERT_TRUE(threshold->Prize) << id << " " << threshold->ThresholdValue;
      EXPECT_TRUE(Await(threshold->Prize->GetShopProduct(false))) << id << " " << threshold->ThresholdValue;
      ticketed += threshold->HasActionToken();
    }
  }
  EXPECT_EQ(ticketed, 1);
}

TEST_F(ShippedAchievements, TheTicketedPrizeCanBeClaimedOffline) {
  StartEngine();
  app::SetUp();
  const auto reward = Await(AchievementsController::ClaimReward("races_won", CURRENCY::NONE));
  EXPECT_EQ(reward->Products.at(0)->ProductId, "head_start");
  // The services are not started here, so the quantity of 1 comes from the claim alone, without
  // the starting pack.
  EXPECT_EQ(Await(ShopController::GetProduct("boosts", "head_start"))->Quantity, 1);
}

}  // namespace

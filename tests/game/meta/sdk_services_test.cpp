/*
 * Starts the SDK's services and follows one product, the head start, from the shipped starting
 * pack through use, restart and reset. Quantities are read both from the shop controller and from
 * the cached catalogue, so that memory and storage are seen to agree.
 */
#include "sdk/core/application/application_controller.h"
#include "sdk/core/sdk.h"
#include "sdk/shop/shop_controller.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

using Velkor::ApplicationController;
using Velkor::DataCache;
using Velkor::Services::MetaGame::Shop::ShopCatalogue;
using Velkor::Services::MetaGame::Shop::ShopController;

class SdkServices : public GameTest {
 protected:
  // Starting the services logs this error and still returns true, so it is announced before a test
  // body runs.
  SdkServices() { ExpectError("Failed to init the SDK with account creation"); }

  /// The head starts that the shipped starting pack gives, as the store holds them.
  static int StoredHeadStarts() {
    const auto stored = Velkor::JSONNode::Parse(DataCache::GetData(ShopCatalogue::CACHE_KEY).value_or("{}"));
    for (const auto& product : stored["data"][0]["boosts"]["products"].AsArray()) {
      if (product["product_id"].ToText() == "head_start") return product["quantity"].ToInt();
    }
    // Tells a product that is not stored from one stored with a quantity of 0.
    return -1;
  }
  int HeadStarts() { return Await(ShopController::GetProduct("boosts", "head_start"))->Quantity; }
};

TEST_F(SdkServices, StartingTheServicesLoadsTheShopAndItsStartingPackOnce) {
  Launch();
  EXPECT_TRUE(Await(Velkor::SDK::InitServices()));
  EXPECT_EQ(StoredHeadStarts(), 2);
  // Using one of the two makes a repeated gift visible: the restart must find 1, not a fresh 2.
  Await(ShopController::UseProduct(Await(ShopController::GetProduct("boosts", "head_start")), 1));

  Launch();
  EXPECT_TRUE(Await(Velkor::SDK::InitServices()));
  EXPECT_EQ(HeadStarts(), 1);
  EXPECT_EQ(StoredHeadStarts(), 1);
}

TEST_F(SdkServices, DeselectingTheApplicationResetsTheShop) {
  Launch();
  EXPECT_TRUE(Await(Velkor::SDK::InitServices()));
  Await(ShopController::UseProduct(Await(ShopController::GetProduct("boosts", "head_start")), 2));
  ApplicationController::DeselectApplication();
  RunFrames();
  // The reset also removes the cached catalogue, which is why the next start gives the pack of two
  // again.
  EXPECT_FALSE(DataCache::HasDataKey(ShopCatalogue::CACHE_KEY));
  EXPECT_EQ(HeadStarts(), 0);

  Launch();
  EXPECT_TRUE(Await(Velkor::SDK::InitServices()));
  EXPECT_EQ(StoredHeadStarts(), 2);
}

}  // namespace
}  // namespace game

/*
 * Holds the steps that the game tests share: starting the application, saving values before a
 * start, tapping, and running or ending a race. Launch goes in a fixed order, engine, application,
 * scene, and what a test wants the game to find on starting has to be stored before it. The
 * getters look their controller up on each call, so they stay right after a restart.
 */
#include "tests/game/game_test.h"

#include "desktop/native/analytics_file.h"
#include "engine/ui/probe.h"
#include "foundation/cache/data_cache.h"
#include "game/flow/coins_controller.h"
#include "game/flow/game_controller.h"
#include "game/meta/shop/sub_shop_controller.h"
#include "sdk/core/account/account.h"

GameTest::GameTest() {
  host().applicationInfo = app::Identity();
  // This edition has no ad network, and says so at every start.
  AllowError("Fail to Init : BE CAREFUL : YOU HAVE NO PROVIDER BRIDGE IMPORTED");
}

void GameTest::Launch(std::string_view scene) {
  StartEngine();
  app::SetUp();
  engine::Scenes::Load(scene);
  RunSeconds(1);
}

void GameTest::LaunchAt(int stage) {
  // Cached before the launch, because the new game takes its stage from the save.
  Velkor::DataCache::CacheValue("SaveCurrentStage", stage);
  Launch();
}

void GameTest::SaveCoins(int coins) { Velkor::DataCache::CacheValue("SaveCurrentCoins", coins); }

void GameTest::TapOn(std::string_view name, double thenWait) {
  engine::ui::TapWidget(*this, name);
  RunSeconds(thenWait);
}

void GameTest::StartRace() {
  Tap(kOpenSky);
  ASSERT_TRUE(RunUntil(Racing, 1));
}

void GameTest::Finish(int place) {
  StartRace();
  // Skips the running and goes straight to the result. Time is then stopped by hand, and two
  // seconds of frames let the end panel open although game time stands still.
  Find<game::GameController>().EndGame(place);
  engine::Time::SetScale(0);
  RunSeconds(2);
}

// Going through Ref, a missing controller throws instead of being followed as a null pointer.
bool GameTest::Racing() { return engine::Ref(game::GameController::Instance())->IsInGame(); }

int GameTest::coins() { return engine::Ref(game::CoinsController::Instance())->GetCurrentCoins(); }

game::SubShopController& GameTest::shop() { return game::SubShopController::Instance(); }

int GameTest::Wallet(Velkor::Services::MetaGame::Shop::CURRENCY currency) {
  return sdk::Account::GetMyLocalProfile()->WalletOf(currency).Amount;
}

void GameTest::SetWallet(Velkor::Services::MetaGame::Shop::CURRENCY currency, int amount) {
  sdk::Account::GetMyLocalProfile()->SetWalletBalance(currency, amount);
}

std::string GameTest::Statistics() {
  RunSeconds(.3);
  // A file that cannot be read, or is not there yet, counts as empty.
  return engine::ReadFile(desktop::AnalyticsFile::Path()).value_or("");
}

/*
 * Turns a running engine into the game: `SetUp` fills the engine's scene and resource registries
 * and points the SDK's service hooks at the achievements and shop controllers. The helpers in the
 * unnamed namespace do that work and are reached through `SetUp` alone, which has to finish before
 * a scene is looked up by name or loaded. `Identity` stands apart, because `main` needs it for the
 * window before there is an engine.
 */
#include "app/application.h"

#include "content/scenes/achievements_test_scene.h"
#include "content/scenes/chest_scenes.h"
#include "content/scenes/consent_test_scene.h"
#include "content/scenes/cross_promo_interstitial_scene.h"
#include "content/scenes/daily_rewards_test_scene.h"
#include "content/scenes/demo_scenes.h"
#include "content/scenes/level_scenes.h"
#include "content/scenes/race_scene.h"
#include "content/scenes/shop_scenes.h"
#include "content/scenes/sound_test_scene.h"
#include "content/screens/boot_scenes.h"
#include "content/screens/consent_popup.h"
#include "content/tools/developer_tools.h"
#include "desktop/native/native_side.h"
#include "engine/core/resources.h"
#include "engine/scene/scenes.h"
#include "sdk/core/sdk.h"
#include "sdk/core/service_hooks.h"
#include "sdk/monetization/monetization_config.h"
#include "sdk/progression/achievements/achievements_controller.h"
#include "sdk/shop/shop_controller.h"

namespace app {
namespace {

// Each boot scene goes on to the one after it. Those after the race are reached by `--scene` alone.
void RegisterScenes() {
  // The order matters at the head of the list: without arguments `FirstScene` answers index 0,
  // meaning the first scene, so the brand splash has to stay in front.
  for (const auto& scene :
       {content::BrandSplashScene(), content::MakerSplashScene(), content::LoadingScreenScene(),
        content::RaceScene(), content::SoundTestScene(), content::StageLevelScene(),
        content::InfiniteLevelScene(), content::DebugLevelScene(), content::ConsentTestScene(),
        content::CrossPromoInterstitialScene(), content::ShopTestScene(), content::InventoryTestScene(),
        content::ChestsTestScene(), content::ChestShopTestScene(), content::AchievementsTestScene(),
        content::DailyRewardsTestScene()}) {
    engine::Scenes::Register(scene);
  }
  for (const auto& scene : content::DemoScenes()) engine::Scenes::Register(scene);
}

void RegisterMonetizationConfig() {
  using Velkor::MonetizationConfig;
  // Hands over a maker, not a finished config, so `ConsentPopUp()` runs when `Resources` calls the
  // maker.
  engine::Resources::Register<MonetizationConfig>(MonetizationConfig::kResourcePath, [] {
    return std::make_shared<MonetizationConfig>(
        MonetizationConfig{.gdpr = {.PopUpPrefab = content::ConsentPopUp()}});
  });
}

// The SDK's shop stands apart from the game's own, which the game keeps: nothing here reaches game/.
void TieServices() {
  using Velkor::Services::MetaGame::Shop::ShopController;
  auto& hooks = sdk::ServiceHooks::Instance();
  // The empty continuation drops the catalogue, so the hook's caller learns of completion without
  // depending on the controller's types. `initShop` and `loadStartingInventory` do the same.
  hooks.initAchievements = [] {
    return Velkor::AchievementsController::Init().Then(
        [](const Velkor::AchievementsController::Catalogue&) {});
  };
  hooks.resetShop = Velkor::Services::MetaGame::Shop::ShopSDK::Reset;
  hooks.initShop = [] { return ShopController::Init().Then([](const ShopController::Catalogue&) {}); };
  hooks.loadStartingInventory = [] {
    return ShopController::LoadStartingInventory().Then([](const ShopController::Catalogue&) {});
  };
}

}  // namespace

engine::ApplicationInfo Identity() { return {"com.velkor.frelto", "Frelto", "1.0.0"}; }

void SetUp() {
  Velkor::SDK::SetUp();
  TieServices();
  desktop::ProvideNativeSide();
  RegisterMonetizationConfig();
  RegisterScenes();
  content::SetUpDeveloperTools();
}

}  // namespace app

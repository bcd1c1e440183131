/*
 * Plays an interstitial from media already in the data folder, closes it and checks that the game
 * gets back its time scale and its main camera. The manager has to report the format as ready
 * before the controller is asked for an interstitial, and the result it returns is awaited only
 * after the tap on Close.
 */
#include "content/cross_promo/promoted_apps.h"
#include "engine/core/time.h"
#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "sdk/monetization/cross_promotion/cross_promotion_controller.h"
#include "sdk/monetization/cross_promotion/cross_promotion_manager.h"
#include "sdk/monetization/cross_promotion/scene_cross_promo_interstitial.h"
#include "tests/game/game_test.h"

namespace content {
namespace {

using Velkor::Services::CrossPromotion::CROSSPROMOTION_FORMAT;
using Velkor::Services::CrossPromotion::CrossPromotionController;
using Velkor::Services::CrossPromotion::CrossPromotionManager;
using Velkor::Services::CrossPromotion::SceneCrossPromoInterstitial;

class CrossPromotionScenes : public GameTest {
 protected:
  CrossPromotionScenes() { AllowError("IAPManagerNot initialized"); }
};

TEST_F(CrossPromotionScenes, TheShippedInterstitialPlaysOfflineAndClosesBackToTheGame) {
  Launch();
  const auto medias = engine::CurrentHost().dataFolder() / CrossPromotionManager::MEDIAS_FOLDER;
  auto& manager = AddCrossPromotionManager(engine::Scenes::ActiveRoot(),
                                           {CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570});
  // As if every shipped video had been downloaded before.
  EXPECT_TRUE(
      std::filesystem::exists(medias / "pellow-drift$video_interstitial_320_570$pellow-drift-video-1.mp4"));
  EXPECT_TRUE(std::filesystem::exists(medias / "quobble$video_square_404_434$quobble-video-1.mp4"));
  WaitUntil([&] { return manager.IsCrossPromoReady(CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570); });

  const auto shown = CrossPromotionController::GetInterstitial("menu");
  WaitUntil([] { return Shown("Interstitial Camera"); });
  // The game's time stands still from here on, yet Close must appear within 3.2 seconds, so its
  // delay cannot depend on scaled time.
  EXPECT_EQ(engine::Time::scale(), 0);
  EXPECT_FALSE(Shown("Close"));
  RunSeconds(3.2);
  TapOn("Close");
  EXPECT_TRUE(Await(shown));
  EXPECT_EQ(engine::Time::scale(), 1);
  // Inactive objects are searched too, because an interstitial that was merely hidden would
  // otherwise pass for one that is gone.
  EXPECT_FALSE(engine::Scenes::Find<SceneCrossPromoInterstitial>(engine::Inactive::Include));
  EXPECT_TRUE(engine::Camera::Main());
}

}  // namespace
}  // namespace content

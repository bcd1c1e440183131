/*
 * Plays the cross-promotion views through whole runs: a small generated clip is served by a
 * scripted server, a manager prepares it for one format, and a view or the interstitial scene then
 * shows it. The manager draws into the fixture's render texture, so a test can read a pixel back
 * to see that the clip is really on screen. The tests watch the time scale, the active objects and
 * the opened links to tell whether the game is held and given back. A clip has to be prepared
 * before a view can show it, so StartManager waits for that before a test asks for anything.
 */
#include <numbers>

#include "engine/core/time.h"
#include "engine/host/native_bridge.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "engine/video/video_encoder.h"
#include "engine/video/video_player.h"
#include "sdk/monetization/cross_promotion/cross_promotion_manager.h"
#include "sdk/monetization/cross_promotion/cross_promotion_views.h"
#include "sdk/monetization/cross_promotion/scene_cross_promo_interstitial.h"
#include "sdk/monetization/native_names.h"
#include "tests/sdk/monetization/cross_promotion/cross_promotion_test.h"
#include "tests/support/analytics_log.h"

namespace Velkor::Services::CrossPromotion {
namespace {

using testing::ElementsAre;

constexpr auto kSquare = CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434;
constexpr auto kInterstitial = CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570;
// The green channel lies far from both black and white, so a cleared or blank texture cannot pass
// for the clip in NearClip.
const engine::Color kClipColour{0.1f, 0.7f, 0.3f, 1};

/// A few frames of one flat colour, with a short tone.
std::string MakeClip() {
  // Five pictures at ten a second make half a second of video, and the tone below covers its first
  // quarter of a second.
  engine::VideoRecipe recipe{.framesPerSecond = 10};
  for (int i = 0; i < 5; ++i) recipe.pictures.emplace_back(engine::IVec2(32, 32), kClipColour);
  for (int i = 0; i < engine::kSampleRate / 4; ++i) {
    // The product is already a double when it is divided by the sample rate, so the time of the
    // sample is not cut to whole seconds. Both channels get the same level, between -0.5 and 0.5.
    const auto level =
        static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440 * i / engine::kSampleRate));
    recipe.sound.emplace_back(level, level);
  }
  return engine::EncodeVideo(recipe);
}

// Compares with a tenth of slack in each channel instead of exactly, since the colour has been
// encoded, decoded and drawn by then. A green of 0.62 still counts as 0.7, while 0.5 does not.
// Alpha is ignored.
bool NearClip(engine::Color shown) {
  return std::abs(shown.r - kClipColour.r) < 0.1f && std::abs(shown.g - kClipColour.g) < 0.1f &&
         std::abs(shown.b - kClipColour.b) < 0.1f;
}

/// The interstitial scene as a game would make it; `withController` false leaves its root bare.
engine::Template InterstitialScene(bool withController) {
  // The flag is captured by value because the builder outlives this call: it is kept in the
  // template and used when the scene is loaded.
  return {SceneCrossPromoInterstitial::SCENE_NAME, [withController](engine::SceneObject& root) {
            engine::SceneObject& top = root.AddChild("Interstitial");
            if (!withController) return;
            auto& interstitial = top.Add<SceneCrossPromoInterstitial>();
            engine::SceneObject& camera = top.AddChild("Camera");
            interstitial.InterstitialCamera = &camera.Add<engine::Camera>();
            // The camera starts switched off, so finding it active later proves that the
            // controller turned it on.
            camera.SetActive(false);
            interstitial.CloseButton = &top.AddChild("Close");
            // Seconds before the close control appears; the test that waits for it runs 3.2
            // seconds to get just past this.
            interstitial.timeAbleToCloseInter = 3;
            engine::SceneObject& ad = top.AddChild("Ad");
            engine::ui::Widget::Of(ad);
            auto& view = ad.Add<CrossPromotionInter>();
            view.crossPromoFormat = kInterstitial;
            // A location of the scene's own, different from the "menu" that the tests ask for,
            // which makes it visible when the view learns its real place.
            view.location = "scene";
            view.videoContainer = &ad.AddChild("Video").Add<engine::ui::TextureImage>();
            interstitial.interstitialView = &view;
          }};
}

class Views : public CrossPromotionTest {
 protected:
  // The list files of both formats are removed before the restart, so that the promotions come
  // from what AnswerApps serves and not from a file in the assets.
  Views() {
    AllowError("IAPManagerNot initialized");
    for (const auto format : {kSquare, kInterstitial}) {
      std::filesystem::remove(host().assets / "streaming" / CrossPromotionController::FileOf(format));
    }
    Restart();
    server.Answer("/clip.mp4", {MakeClip()});
  }

  // Serves a list with one app for the format, then adds a manager that preloads it. The texture
  // and the formats are set before the wait runs any frame, so they are in place when the manager
  // starts its work. On return at least one id of the format is prepared.
  CrossPromotionManager& StartManager(CROSSPROMOTION_FORMAT format) {
    const std::string name(FormatOf(format).adsType);
    AnswerApps(App("sky", 1, name, server.url("/clip.mp4")));
    auto& manager = NewObject("CrossPromo").Add<CrossPromotionManager>();
    manager.texture = texture;
    manager.preloadFormats = {format};
    WaitUntil([&] { return !CrossPromotionManager::PreparedIdsOf(format).empty(); });
    return manager;
  }

  // Reads the middle pixel, (8, 8) of the 16 by 16 texture, which keeps clear of any edge effects
  // of scaling.
  engine::Color Shown() const { return texture->bitmap().Get(texture->size() / 2); }

  std::shared_ptr<engine::RenderTexture> texture =
      std::make_shared<engine::RenderTexture>(engine::IVec2(16, 16));
};

TEST_F(Views, TheInterstitialHoldsTheGameUntilItIsClosedAndUnloaded) {
  AnalyticsLog analytics(*this);
  engine::Scenes::Register(InterstitialScene(true));
  auto& gameCamera = NewObject("Game camera").Add<engine::Camera>();
  // Without a manager the call fails with an error; this differs from a scene that cannot be used,
  // where the promise resolves to false.
  EXPECT_EQ(AwaitError(CrossPromotionController::GetInterstitial("menu")), "CrossPromo is not ready");

  StartManager(kInterstitial);
  const auto shown = CrossPromotionController::GetInterstitial("menu");
  WaitUntil([] { return engine::Scenes::Find<SceneCrossPromoInterstitial>() != nullptr; });
  // The controller can be found as soon as its scene exists, so a few more frames pass before its
  // hold on time and cameras is checked.
  RunFrames(2);
  auto& interstitial = *engine::Scenes::Find<SceneCrossPromoInterstitial>();
  EXPECT_EQ(engine::Time::scale(), 0);
  EXPECT_FALSE(gameCamera.object().active());
  EXPECT_TRUE(interstitial.InterstitialCamera->object().active());
  EXPECT_FALSE(interstitial.CloseButton->active());
  WaitUntil([&] { return NearClip(Shown()); });
  EXPECT_TRUE(interstitial.InterstitialView()->videoContainer->enabled());
  // The view was shown while its scene loaded, before it was told where it stands.
  EXPECT_THAT(analytics.Take("print"),
              ElementsAre("print CP video_interstitial_320_570=1 location:scene name:sky game"));
  EXPECT_EQ(interstitial.InterstitialView()->location, "menu");

  // The time scale is 0 here, so a countdown on game time would never end; passing 3 seconds shows
  // that real time is counted.
  RunSeconds(3.2);
  EXPECT_TRUE(interstitial.CloseButton->active()) << "the close control comes on real time";
  EXPECT_TRUE(shown.pending());
  interstitial.CloseAd();
  EXPECT_TRUE(Await(shown));
  EXPECT_EQ(engine::Time::scale(), 1);
  EXPECT_TRUE(gameCamera.object().active());
  // Inactive objects are searched too, so the scene must really be gone and not merely hidden.
  EXPECT_EQ(engine::Scenes::Find<SceneCrossPromoInterstitial>(engine::Inactive::Include), nullptr);
}

TEST_F(Views, AnInterstitialUnloadedWithoutClosingStillGivesTheGameBack) {
  engine::Scenes::Register(InterstitialScene(true));
  auto& gameCamera = NewObject("Game camera").Add<engine::Camera>();
  StartManager(kInterstitial);
  const auto shown = CrossPromotionController::GetInterstitial("menu");
  WaitUntil([] { return engine::Scenes::Find<SceneCrossPromoInterstitial>() != nullptr; });
  RunFrames(2);
  ASSERT_EQ(engine::Time::scale(), 0);

  // As when the game moves to another scene while the interstitial is up.
  engine::Scenes::Unload(SceneCrossPromoInterstitial::SCENE_NAME);
  // CloseAd is never called here, so giving back time and camera, and answering the promise, must
  // also happen when the controller is torn down.
  EXPECT_TRUE(Await(shown));
  EXPECT_EQ(engine::Time::scale(), 1);
  EXPECT_TRUE(gameCamera.object().active());
}

TEST_F(Views, APlayerStoppedSinceItWasPreparedIsNotShown) {
  auto& manager = StartManager(kSquare);
  // Its object switched off and on again, as a scene might: the player has let its clip go.
  manager.object().SetActive(false);
  manager.object().SetActive(true);
  EXPECT_EQ(AwaitError(manager.CheckAndShowCrossPromo(kSquare)), "Video is not ready to be displayed");
  const auto* player = manager.object().Get<engine::VideoPlayer>();
  // The refused call had already told the player to play, which makes it open its clip again;
  // nothing else in this test asks for that.
  WaitUntil([&] { return player->prepared(); });
  EXPECT_TRUE(Await(manager.CheckAndShowCrossPromo(kSquare))) << "told to play, it opened its clip again";
}

TEST_F(Views, AnInterstitialWithoutItsControllerLeavesTheGameRunning) {
  StartManager(kInterstitial);
  // Half speed is used because a scale of 1 could not tell a game left alone from one that was
  // stopped and then reset.
  engine::Time::SetScale(0.5f);
  EXPECT_FALSE(Await(CrossPromotionController::GetInterstitial("menu"))) << "there is no such scene";
  engine::Scenes::Register(InterstitialScene(false));
  EXPECT_FALSE(Await(CrossPromotionController::GetInterstitial("menu")));
  EXPECT_EQ(engine::Time::scale(), 0.5f);
  EXPECT_EQ(CountLogged("No Root SceneCrossPromoInterstitial Found"), 1);
}

TEST_F(Views, ASquarePlaysWhileEnabledAndHoldsTheGameAfterATap) {
  // GoToStore reaches the store through this native call, so an empty answer is provided for it.
  engine::NativeBridge::Provide(sdk::native::kAppStoreClass, sdk::native::kOpenInAppStore,
                                [](const engine::NativeArguments&) { return engine::NativeValue(); });
  auto& manager = StartManager(kSquare);
  auto& object = NewObject("Square");
  // The object is off while its fields are filled in, so the view's enabling code first runs with
  // the format, container, icon and overlay all set.
  object.SetActive(false);
  auto& square = object.Add<CrossPromotionSquare>();
  square.crossPromoFormat = kSquare;
  square.videoContainer = &object.AddChild("Video").Add<engine::ui::TextureImage>();
  square.adIcon = &object.AddChild("Ad icon");
  auto& overlay = NewObject("Resume");
  overlay.SetActive(false);
  square.resumeOverlay = &overlay;
  object.SetActive(true);

  WaitUntil([&] { return square.PromotedApplication != nullptr; });
  EXPECT_TRUE(square.adIcon->active());
  EXPECT_TRUE(square.videoContainer->enabled());
  const auto* player = manager.object().Get<engine::VideoPlayer>();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->playing());
  EXPECT_EQ(player->targetTexture, texture);

  square.GoToStore();
  EXPECT_EQ(engine::Time::scale(), 0);
  EXPECT_TRUE(overlay.active());
  square.ClickToResume();
  EXPECT_EQ(engine::Time::scale(), 1);
  EXPECT_FALSE(overlay.active());
  // Without an overlay there is nothing to resume from, and the game is left as it is.
  square.resumeOverlay = nullptr;
  // ClickToResume sets the scale to 1 when there is an overlay, as seen above; a scale of 0.5 that
  // survives shows that this path does not touch time.
  engine::Time::SetScale(0.5f);
  square.ClickToResume();
  EXPECT_EQ(engine::Time::scale(), 0.5f);
  EXPECT_EQ(CountLogged("Need to defined a resumeOverlay in the CrossPromotionMediasView script"), 1);
  engine::Time::SetScale(1);

  object.SetActive(false);
  EXPECT_FALSE(player->playing());
  EXPECT_EQ(player->targetTexture, nullptr);
  // Disabling the view takes the texture away and sends the player back to its first picture. The
  // check after the wait makes sure that going back did not start it playing.
  WaitUntil([&] { return player->frame() == 0; });
  EXPECT_FALSE(player->playing()) << "still on its first picture";
}

}  // namespace
}  // namespace Velkor::Services::CrossPromotion

namespace Velkor::Services::CrossPromotion {
namespace {

/// What a game's subclass would do, noted.
struct NotedPromotion final : CrossPromotionBehaviour {
  void DisplayAds(const Record& promotion) override {
    displayed = promotion;
    // This override clears the flag itself. FailedPromotion below does not, yet the flag is found
    // false after a failure, so the base class clears it on that path.
    IsLoading = false;
  }
  void FailedPromotion() override { ++failures; }

  Record displayed;
  int failures = 0;
};

TEST_F(Views, ABehaviourDrawsOnceAndOpensTheLinkOfWhatItShows) {
  for (const auto format : {CROSSPROMOTION_FORMAT::BANNER_728_90, CROSSPROMOTION_FORMAT::POPUP}) {
    std::filesystem::remove(host().assets / "streaming" / CrossPromotionController::FileOf(format));
  }
  Restart();
  AnalyticsLog analytics(*this);
  AnswerApps(App("sky", 1, "banner_728_90"));
  auto& object = NewObject("Promotion");
  object.SetActive(false);
  auto& shown = object.Add<NotedPromotion>();
  shown.adsFormat = CROSSPROMOTION_FORMAT::BANNER_728_90;
  object.SetActive(true);
  // A failure ends the wait as well, so that the assertion below reports it at once instead of the
  // wait running out.
  WaitUntil([&] { return shown.displayed != nullptr || shown.failures > 0; });
  ASSERT_TRUE(shown.displayed);
  EXPECT_FALSE(shown.IsLoading);
  object.SetActive(false);
  object.SetActive(true);
  RunFrames(3);
  EXPECT_EQ(std::ranges::count(targets(), std::string(kRoute)), 1) << "only the first enabling asks";

  // As large as four fifths of the screen allow, in the shape that the record gives: 404 by 434.
  auto& area = engine::ui::Widget::Of(NewObject("Area"));
  // The width is the limiting side: 0.8 of 540 gives 432, and 432 * 434 / 404 gives a height of
  // about 464.1.
  shown.ResizeElement(area);
  EXPECT_NEAR(area.size().x, 0.8f * 540, 0.5f);
  EXPECT_NEAR(area.size().y, 0.8f * 540 * 434 / 404, 0.5f);

  shown.OnClickAds();
  ASSERT_EQ(host().openedUrls.size(), 1u);
  EXPECT_THAT(host().openedUrls[0],
              testing::StartsWith("https://track.invalid/sky?advertising_id=scripted-device"));
  EXPECT_THAT(analytics.Take("CROSSPROMO"),
              ElementsAre("CROSSPROMO_CLICKED=1 APP_NAME:sky game TYPE:banner_728_90"));

  // An empty list has nothing to show, nor to open.
  AnswerApps("");
  auto& empty = NewObject("Empty").Add<NotedPromotion>();
  WaitUntil([&] { return empty.failures == 1; });
  EXPECT_FALSE(empty.IsLoading);
  EXPECT_FALSE(empty.displayed);
  // With no record displayed a click must do nothing, so the count of opened links stays at the
  // one from the first promotion.
  empty.OnClickAds();
  EXPECT_EQ(host().openedUrls.size(), 1u);
}

}  // namespace
}  // namespace Velkor::Services::CrossPromotion

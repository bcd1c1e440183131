/*
 * Runs an interstitial promotion as a scene of its own, from the request to its closing.
 * `GetInterstitial` checks that the video is ready, loads the scene, and waits for its closing
 * promise with game time stopped. Meanwhile the scene swaps the cameras and holds back its close
 * control for a while. It ends by that control or by being destroyed, and both ways return the
 * camera and resolve the promise, which sets time going again.
 */
#include "sdk/monetization/cross_promotion/scene_cross_promo_interstitial.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "foundation/core/hullan_log.h"
#include "foundation/tasks/sequence.h"
#include "foundation/util/scene/transform_utils.h"
#include "sdk/monetization/cross_promotion/cross_promotion_controller.h"
#include "sdk/monetization/cross_promotion/cross_promotion_manager.h"
#include "sdk/monetization/cross_promotion/cross_promotion_views.h"

namespace Velkor::Services::CrossPromotion {
namespace {

using Tools::Extensions::RESCALE_MODE;
using Tools::Extensions::TransformUtils;

// Switches the component's whole object, so whatever else sits on it goes on or off too.
void SetActive(engine::Component* component, bool active) {
  if (component) component->object().SetActive(active);
}

/// The interstitial's start, once its scene is in place; false when it cannot be shown.
Promise<bool> Show(const engine::Ref<engine::SceneObject>& root, const std::string& location) {
  auto* interstitial = root ? root->Get<SceneCrossPromoInterstitial>() : nullptr;
  if (!interstitial) throw std::runtime_error("No Root SceneCrossPromoInterstitial Found");
  // Stopped only once the interstitial is found: the caller's failure handler does not restart
  // time, so an earlier stop would outlast a faulty scene.
  engine::Time::SetScale(0);
  if (interstitial->InterstitialView()) interstitial->InterstitialView()->SetLocation(location);
  return interstitial->AdClosed().Then([] {
    // Set rather than restored, as the rest of the promotions do.
    engine::Time::SetScale(1);
    return true;
  });
}

}  // namespace

Promise<bool> CrossPromotionController::GetInterstitial(const std::string& location) {
  const auto* manager = CrossPromotionManager::Instance();
  if (!manager || !manager->IsCrossPromoReady(CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570)) {
    // Not being ready rejects, while a failure from here on is logged and resolves to false;
    // callers have to expect both.
    return Promise<bool>::Rejected(engine::Error("CrossPromo is not ready"));
  }
  // Catches what is thrown before there is a promise; later failures go to the `Catch` on the
  // chain.
  try {
    return Tools::Scenix::ASceneController::LoadSceneAsync(SceneCrossPromoInterstitial::SCENE_NAME, false)
        .Then([location](const engine::Ref<engine::SceneObject>& root) { return Show(root, location); })
        .Catch([](const engine::Error& error) {
          foundation::HullanLog::LogWarning(foundation::LogSource::CrossPromotion, error.message());
          return false;
        });
  } catch (const std::exception& error) {
    foundation::HullanLog::LogWarning(foundation::LogSource::CrossPromotion, error.what());
    return Promise<bool>::Resolved(false);
  }
}

void SceneCrossPromoInterstitial::OnFirstFrame() {
  const engine::Vec2 screen = engine::ui::Canvas::column().size();
  if (adTransform) TransformUtils::Rescale(*adTransform, screen.x, screen.y, RESCALE_MODE::FIT);
}

void SceneCrossPromoInterstitial::InitScene() {
  // A new promise for each showing, as a settled one cannot be resolved again.
  _adClosed = engine::Promise<>();
  // Looked up before the interstitial's camera is switched on, so that the game's own camera is
  // the one remembered and given back.
  sceneCamera = engine::Camera::Main();
  SetActive(sceneCamera.get(), false);
  SetActive(InterstitialCamera.get(), true);
  if (CloseButton) CloseButton->SetActive(false);
  const engine::Ref<engine::SceneObject> close = CloseButton;
  // The delay counts real time because game time stands still during the interstitial, and a delay
  // in game time would not end.
  Services::DevTools::Sequence::Create()
      .AddRealTimeDelay(timeAbleToCloseInter)
      .AddAction([close] {
        if (close) close->SetActive(true);
      })
      .Run();
}

void SceneCrossPromoInterstitial::GiveTheCameraBack() {
  SetActive(InterstitialCamera.get(), false);
  SetActive(sceneCamera.get(), true);
}

void SceneCrossPromoInterstitial::CloseAd() {
  GiveTheCameraBack();
  // Set before the unloading, which destroys this object: `OnDestroyed` then leaves the promise to
  // the callback below.
  _closing = true;
  // The callback holds its own handle to the promise, as this object may be gone when the
  // unloading ends. It runs on failure as well, so the waiting game is released either way.
  const engine::Promise<> closed = _adClosed;
  engine::Scenes::UnloadAsync(SCENE_NAME)
      .Finally([closed] {
        if (closed.pending()) closed.Resolve();
      })
      .Catch([](const engine::Error&) {});
}

void SceneCrossPromoInterstitial::OnDestroyed() {
  // Gone without its close control, as when the game moves to another scene: whoever waits for it would
  // otherwise wait for ever, with the game held still.
  if (_closing || !_adClosed.pending()) return;
  // The camera goes back first, so whoever waits on the promise finds the game's view restored.
  GiveTheCameraBack();
  _adClosed.Resolve();
}

}  // namespace Velkor::Services::CrossPromotion

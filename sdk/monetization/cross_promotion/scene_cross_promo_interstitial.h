#pragma once

#include "engine/tasks/promise.h"
#include "foundation/util/scene/scene_controller.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Widget;
}

namespace Velkor::Services::CrossPromotion {

class CrossPromotionMediasView;

/// The root of the interstitial's own scene, which is loaded over the game: it shows the scene's camera in
/// place of the game's, and a close control once the player has watched for a while, in real time since the
/// game is held still meanwhile.
class SceneCrossPromoInterstitial final : public Tools::Scenix::ASceneController {
 public:
  static constexpr const char* SCENE_NAME = "CrossPromoInterstitial";

  // Set by the scene.
  engine::Ref<engine::Camera> InterstitialCamera;
  /// Its button calls `CloseAd`.
  engine::Ref<engine::SceneObject> CloseButton;
  float timeAbleToCloseInter = 3;
  /// Fitted into the screen.
  engine::Ref<engine::ui::Widget> adTransform;
  engine::Ref<CrossPromotionMediasView> interstitialView;

  void InitScene() override;
  /// Gives the game its camera back and unloads the scene.
  void CloseAd();

  const engine::Ref<CrossPromotionMediasView>& InterstitialView() const { return interstitialView; }
  /// Resolves once the scene is gone, also when something else unloads it.
  const engine::Promise<>& AdClosed() const { return _adClosed; }

 private:
  void OnFirstFrame() override;
  void OnDestroyed() override;
  void GiveTheCameraBack();

  engine::Ref<engine::Camera> sceneCamera;
  engine::Promise<> _adClosed;
  /// Its close control was used, and the unload resolves `_adClosed`.
  bool _closing = false;
};

}  // namespace Velkor::Services::CrossPromotion

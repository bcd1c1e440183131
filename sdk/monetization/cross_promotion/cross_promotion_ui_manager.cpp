/*
 * Shows one prepared promotion, as a picture or a video, and follows its click to the store. The
 * picture manager only stamps the promotion id on the record and hands it over, while the video
 * manager needs a prepared player and directs it into the texture until it is hidden. Both return
 * the shared record itself, so the stamped id is seen by every holder of it.
 */
#include "sdk/monetization/cross_promotion/cross_promotion_ui_manager.h"

#include "engine/core/time.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "engine/video/video_player.h"
#include "sdk/monetization/cross_promotion/cross_promotion_manager.h"
#include "sdk/monetization/cross_promotion/web_links.h"
#include "sdk/monetization/varnex/appstore_handler.h"

namespace Velkor::Services::CrossPromotion {

void ICrossPromotionUIManager::ClickGoToStore(const CrossPromotionModel& promotedApplication,
                                              const std::string& creativeId,
                                              const engine::Ref<engine::SceneObject>& resumeOverlay) {
  if (resumeOverlay) {
    resumeOverlay->SetActive(true);
    // Time stops only when there is an overlay, since it is the overlay's button that sets it
    // going again, through `ClickToResume`.
    engine::Time::SetScale(0);
  }
  // Without a link only the report is skipped; the store page opens all the same.
  if (const auto url =
          promotedApplication.ClickTrackingLinks.GetURL(promotedApplication.AdsFormat, creativeId)) {
    PingWebAddress(*url);
  }
  sdk::AppstoreHandler::Instance().openAppInStore(promotedApplication.AndroidAppId);
}

Promise<ICrossPromotionUIManager::Record> CrossPromotionUIImageManager::ShowCrossPromo(
    const std::string& crossPromoId) {
  _crossPromotionModel->LoadedCrossPromoId = crossPromoId;
  return Promise<Record>::Resolved(_crossPromotionModel);
}

Promise<ICrossPromotionUIManager::Record> CrossPromotionUIVideoManager::ShowCrossPromo(
    const std::string& crossPromoId) {
  if (!_videoPlayer) return Promise<Record>::Rejected(engine::Error("Video is not ready to be displayed"));
  _videoPlayer->targetTexture = _texture;
  _videoPlayer->Play();
  if (!_videoPlayer->prepared())
    return Promise<Record>::Rejected(engine::Error("Video is not ready to be displayed"));
  // The next show of the format may then be of another application.
  if (auto* manager = CrossPromotionManager::Instance(); manager && _crossPromotionModel->AdsFormatEnum) {
    // A failure to prepare the next promotion is dropped here, so it does not reject the show
    // under way.
    manager->Init(*_crossPromotionModel->AdsFormatEnum).Catch([](const engine::Error&) {});
  }
  // Stamped after the checks, so a rejected show leaves the earlier id in place.
  _crossPromotionModel->LoadedCrossPromoId = crossPromoId;
  return Promise<Record>::Resolved(_crossPromotionModel);
}

void CrossPromotionUIVideoManager::HideCrossPromo() {
  if (!_videoPlayer) return;
  // The next show sets the texture again, so a hidden player can let go of it and wait rewound.
  _videoPlayer->targetTexture = nullptr;
  _videoPlayer->Pause();
  _videoPlayer->Rewind();
}

}  // namespace Velkor::Services::CrossPromotion

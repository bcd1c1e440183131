/*
 * Drives a demo scene for cross-promotion and ads. The first frame starts analytics, sends one
 * event and starts the monetization facade. The button methods then either request something and
 * log a refusal, or switch scene objects on and off.
 */
#include "game/tools/demos/init_video_player.h"

#include "game/tools/demos/demo_support.h"
#include "sdk/monetization/analytics/analytics_center.h"
#include "sdk/monetization/cross_promotion/cross_promotion_manager.h"
#include "sdk/monetization/monetization_manager.h"

namespace game {
namespace {

using Velkor::Services::CrossPromotion::CrossPromotionController;
using Velkor::Services::CrossPromotion::CrossPromotionManager;

}  // namespace

void InitVideoPlayer::OnFirstFrame() {
  Velkor::AnalyticsCenter::Init();
  Velkor::AnalyticsCenter::SendGamePlayEvent("test", 1);
  demos::LogRefusal(Velkor::MonetizationManager::Instance().Init());
}

void InitVideoPlayer::GetCrossPromoInterstitial() {
  demos::LogRefusal(CrossPromotionController::GetInterstitial({}));
}

void InitVideoPlayer::GetInterstitial() {
  demos::LogRefusal(
      Velkor::MonetizationManager::Instance()
          .DisplayInterstitial("test scene", true, true)
          .Then([](bool shown) { engine::Log::Info("Inter Done : {}", shown ? "True" : "False"); }));
}

void InitVideoPlayer::GetSquare() {
  // The menu and the square take turns: this hides one and shows the other, and
  // HideCrossPromoSquare undoes both steps.
  menu->SetActive(false);
  crossPromoSquare->SetActive(true);
}

void InitVideoPlayer::HideCrossPromoSquare() {
  crossPromoSquare->SetActive(false);
  menu->SetActive(true);
}

// Flips the banner's present state, so no flag has to be kept here.
void InitVideoPlayer::ShowHideBanner() { crossPromoBanner->SetActive(!crossPromoBanner->active()); }

void InitVideoPlayer::RefreshCrossPromoData() {
  const CrossPromotionManager* manager = CrossPromotionManager::Instance();
  // Without a manager there is no list of formats to go through.
  if (!manager) return;
  for (const auto format : manager->preloadFormats) {
    // Each format gets its own request and its own refusal line, so one refusal does not keep the
    // others from being asked.
    demos::LogRefusal(CrossPromotionController::GetCrossPromos(format, {}, true, false));
  }
}

}  // namespace game

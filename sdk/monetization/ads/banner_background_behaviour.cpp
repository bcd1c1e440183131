/*
 * Switches the image behind the banner on and off, and finds the scene's behaviour for callers
 * that hold no reference to it.
 */
#include "sdk/monetization/ads/banner_background_behaviour.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace Velkor::Services::Monetization::Ads {

BannerBackgroundBehaviour* BannerBackgroundBehaviour::Instance() {
  auto& instance = engine::PerEngine<engine::Ref<BannerBackgroundBehaviour>>();
  // Searches only while the kept reference is empty, so a scene loaded later can still supply the
  // behaviour after an earlier search found none.
  if (!instance) instance = engine::Scenes::Find<BannerBackgroundBehaviour>();
  return instance.get();
}

void BannerBackgroundBehaviour::SetActive(bool status) {
  if (!Background)
    return engine::Log::Error("BannerBackgroundBehaviour : You forgot to link the Background image");
  Background->object().SetActive(status);
}

void BannerBackgroundBehaviour::OnWake() {
  if (Background && &Background->object() == &object()) {
    engine::Log::Warning(
        "BannerBackgroundBehaviour : Do not use the same object to host the Background Image");
  }
}

}  // namespace Velkor::Services::Monetization::Ads

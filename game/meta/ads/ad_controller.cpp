/*
 * Matches rewarded buttons to the ads that are ready, and creates the game's own ad manager on
 * demand.
 */
#include "game/meta/ads/ad_controller.h"

#include "sdk/monetization/varnex/ad_manager.h"

namespace game {

void ADController::OnFirstFrame() {
  for (const auto& [placement, button] : DicAllRewardedButton) {
    // Checked once per button: a placement that becomes ready later does not bring its button back
    // through this loop.
    button->SetActive(Varnex::ADManager::Instance().IsAdReady(placement));
    engine::Log::Info("{} {}", placement, button->name());
  }
}

AdManager& AdManager::Instance() {
  auto& instance = engine::PerEngine<engine::Ref<AdManager>>();
  if (!instance) instance = engine::Scenes::ActiveRoot().AddChild("AdManager").Add<AdManager>();
  return *instance;
}

}  // namespace game

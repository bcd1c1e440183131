#pragma once

#include "engine/scene/behaviour.h"

namespace game {

/// For developers: cross-promotion beside the game's ads. It starts analytics and the monetization facade;
/// its buttons show the promoted interstitial, a square promotion in place of the menu, and a banner.
class InitVideoPlayer final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::SceneObject> menu, crossPromoSquare, crossPromoBanner;

  void GetCrossPromoInterstitial();
  void GetInterstitial();
  void GetSquare();
  void HideCrossPromoSquare();
  void ShowHideBanner();
  /// Asks the backend again for the list of each format that the manager prepares.
  void RefreshCrossPromoData();

 private:
  void OnFirstFrame() override;
};

}  // namespace game

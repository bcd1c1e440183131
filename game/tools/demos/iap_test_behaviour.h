#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "foundation/tasks/sequence.h"

namespace game {

/// For developers: the purchases of the monetization facade. Its lights turn yellow while the facade starts,
/// then green or red: whether it started, and twice a second whether no-ads and the consumable are owned.
class IapTestBehaviour final : public engine::Behaviour {
 public:
  static constexpr const char* kConsumable = "iapconso";

  // Set by the scene.
  engine::Ref<engine::ui::Image> InitStatus, NoAdsStatus, ConsomableStatus;

  void BuyNoAds();
  void RestorePurchases();
  void BuyConso();

 private:
  void OnFirstFrame() override;
  void OnDestroyed() override;

  void ShowPurchases();

  Velkor::Sequence _watch;
};

}  // namespace game

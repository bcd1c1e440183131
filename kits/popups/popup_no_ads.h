#pragma once

#include "foundation/util/scene/typed_events.h"
#include "kits/popups/popup.h"

namespace Velkor::Orvan::PopupsManager {

/// Offers the purchase that removes ads. It is shown only when forced.
class PopupNoAds : public Popup {
 public:
  /// With the purchase's outcome.
  Hullan::Tools::Extensions::ScenixBoolEvent NoAdsBought;

  void Show() override;
  void Hide() override;
  bool CanBeShown() override { return false; }

  /// Closes once the store has answered; when it refuses to try, the pop-up stays as it is.
  virtual void OnBuyClicked();

 protected:
  void OnPurchaseAnswered(bool success);

 private:
  bool _buyNoAdsClicked = false;
  bool _noAdsBought = false;
};

}  // namespace Velkor::Orvan::PopupsManager

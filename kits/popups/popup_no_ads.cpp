/*
 * Runs the no-ads purchase from its pop-up, and keeps what happened since the last `Show` for the
 * analytics event that `Hide` sends.
 */
#include "kits/popups/popup_no_ads.h"

#include "sdk/monetization/analytics/analytics_center.h"
#include "sdk/monetization/monetization_manager.h"

namespace Velkor::Orvan::PopupsManager {

void PopupNoAds::Show() {
  Popup::Show();
  _buyNoAdsClicked = _noAdsBought = false;
}

void PopupNoAds::Hide() {
  Popup::Hide();
  AnalyticsCenter::SendGamePlayEvent(
      "popup no ads closed", 1,
      {{"no ads button clicked", _buyNoAdsClicked}, {"no ads bought", _noAdsBought}});
}

void PopupNoAds::OnBuyClicked() {
  MonetizationManager::Instance().BuyNoAds().Then(engine::Callback(this, &PopupNoAds::OnPurchaseAnswered));
}

// Both flags are set before `Hide`, which reports them; listeners to `NoAdsBought` run before the
// pop-up is told to close.
void PopupNoAds::OnPurchaseAnswered(bool success) {
  _buyNoAdsClicked = true;
  _noAdsBought = success;
  NoAdsBought.Invoke(success);
  Hide();
}

}  // namespace Velkor::Orvan::PopupsManager

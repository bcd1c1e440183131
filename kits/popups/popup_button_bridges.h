#pragma once

#include "kits/popups/popup_new_skin.h"
#include "kits/popups/popup_no_ads.h"

// What the pop-ups' buttons are bound to. Each sits on the object of the pop-up that it calls.
namespace Velkor::Orvan::PopupsManager {

class PopupNewSkinButtonBridge final : public engine::Behaviour {
 public:
  void OnClickHide() { object().Require<PopupNewSkin>().Hide(); }
};

class PopupNoAdsButtonBridge final : public engine::Behaviour {
 public:
  void OnBuyClicked() { object().Require<PopupNoAds>().OnBuyClicked(); }
  void OnClickHide() { object().Require<PopupNoAds>().Hide(); }
};

}  // namespace Velkor::Orvan::PopupsManager

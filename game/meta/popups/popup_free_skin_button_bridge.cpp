/*
 * Forwards the clicks to the pop-up on the same object, and makes the rewarded button interactable
 * again on every frame, so that disabling it elsewhere does not last.
 */
#include "game/meta/popups/popup_free_skin_button_bridge.h"

#include "engine/ui/button.h"
#include "game/meta/popups/sub_popup_free_skin.h"
#include "sdk/monetization/varnex/ad_manager.h"

namespace game {

void PopupFreeSkinButtonBridge::OnRewardedClicked() {
  object().Require<SubPopupFreeSkin>().OnRewardedClicked();
}

void PopupFreeSkinButtonBridge::OnClickHide() {
  Varnex::ADManager::Instance().OpenAd("game_win");
  object().Require<SubPopupFreeSkin>().Hide();
}

void PopupFreeSkinButtonBridge::KeepButtonUsable() {
  if (BtnRewarde) BtnRewarde->SetInteractable(true);
}

}  // namespace game

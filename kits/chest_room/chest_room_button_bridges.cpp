/*
 * Looks the view up on the bridge's own object at each click, so a bridge keeps no reference to
 * it, and both ways of closing end in `ChestRoomUI::Close`.
 */
#include "kits/chest_room/chest_room_button_bridges.h"

#include "kits/chest_room/chest_room_ui.h"
#include "sdk/monetization/varnex/ad_manager.h"

namespace Velkor::Orvan::ChestRoom {

void ChestRoomItemButtonBridge::OnClick() { object().Require<ChestRoomItemUI>().OnClick(); }

void ChestRoomUIButtonBridge::WatchRewarded() { object().Require<ChestRoomUI>().WatchRewarded(); }

void ChestRoomUIButtonBridge::Close() {
  Varnex::ADManager::Instance().OpenAd("game_in");
  Close2();
}

void ChestRoomUIButtonBridge::Close2() { object().Require<ChestRoomUI>().Close(); }

}  // namespace Velkor::Orvan::ChestRoom

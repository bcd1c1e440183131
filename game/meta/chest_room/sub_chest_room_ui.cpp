/*
 * Settles what a chest holds at the moment of the click. `OnClick` first lets the screen compare
 * the controller's draw with the chest's reward, and swap it with that of another closed chest if
 * they disagree. Only then does the kit's click handling run, on the reward that is now in place.
 */
#include "game/meta/chest_room/sub_chest_room_ui.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/meta/chest_room/sub_chest_room_controller.h"
#include "sdk/monetization/varnex/ad_manager.h"

namespace game {

void SubChestRoomItemUI::OnClick() {
  if (!CanOpen()) return;
  dynamic_cast<SubChestRoomUI&>(*chestRoomUI).OpenWeightedRandomChest(*this);
  ChestRoomItemUI::OnClick();
}

SubChestRoomItemUI::Reward SubChestRoomItemUI::ChangeItem(Reward newItem) {
  Reward previous = item();
  // Comes before `SetItem`, while the chest still holds the reward that is being rendered.
  StopRendering();
  SetItem(std::move(newItem));
  UpdateUI();
  return previous;
}

void SubChestRoomUI::Open() {
  if (_rewardedGetKey) {
    const bool ready = Varnex::ADManager::Instance().IsAdReady(SubChestRoomController::kRefillPlacement);
    _rewardedGetKey->SetAlpha(ready ? 1 : 0);
  }
  ChestRoomUI::Open();
}

void SubChestRoomUI::AnimateNoMoreKeysUI(bool showRewardedButton) {
  if (showRewardedButton) moreKeysText->SetText(fmt::format("x{}", controller->nbKeys));
  ChestRoomUI::AnimateNoMoreKeysUI(showRewardedButton);
}

void SubChestRoomUI::OpenWeightedRandomChest(SubChestRoomItemUI& currentChest) {
  auto& draw = SubChestRoomController::Instance();
  // Every click uses up one of the set, even when the next line returns. The lower bound of 1
  // keeps the division below valid: 3 clicks left give 33, then 2 give 50, then 1 gives 100.
  const int clicksLeft = std::max(draw.ChestsInKeySet--, 1);
  if (bestRewardDiscovered || !draw.WeightMode()) return;

  // One in three, one in two, certain: each click of a winning set is as likely as the others.
  const bool findsIt = draw.KeySetHasBestReward() && engine::Random::Range(0, 100) < 100 / clicksLeft;
  if (findsIt == currentChest.item()->isBestReward) return;
  // A losing click on the best reward trades it for an ordinary one. If no such chest is left
  // closed, the reward stays and is found after all.
  if (SubChestRoomItemUI* other = FindClosedChest(findsIt)) {
    SwitchChests(currentChest, *other);
  } else if (findsIt) {
    engine::Log::Error("BestReward Chest shouldn't be null here");
  }
}

void SubChestRoomUI::SwitchChests(SubChestRoomItemUI& firstChest, SubChestRoomItemUI& secondChest) {
  // The inner call hands over the first chest's old reward, which the outer call puts into the
  // second.
  secondChest.ChangeItem(firstChest.ChangeItem(secondChest.item()));
}

SubChestRoomItemUI* SubChestRoomUI::FindClosedChest(bool withBestReward) const {
  const auto found = std::ranges::find_if(chests, [&](const auto& chest) {
    return chest->item()->isBestReward == withBestReward && !chest->item()->hasBeenDiscovered;
  });
  return found == chests.end() ? nullptr : found->As<SubChestRoomItemUI>().get();
}

}  // namespace game

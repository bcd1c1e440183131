/*
 * Deals the visit's rewards into chests and keeps the keys and buttons in step with the
 * controller's state. The controller must have linked itself and stored a visit before `Open`,
 * which builds everything through `UpdateUI`. Views are thrown away and rebuilt at each deal,
 * while the rewards are shared and keep their opened and best marks. `Close` only reports the
 * result and starts the clip; the views are torn down in `DeactivateGameObject`.
 */
#include "kits/chest_room/chest_room_ui.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "foundation/util/collections/list_extension.h"
#include "foundation/util/ui/adjust_grid_layout_cell_size.h"
#include "kits/chest_room/chest_room_controller.h"
#include "kits/preview/renderer_3d_controller.h"
#include "sdk/monetization/analytics/analytics_center.h"
#include "sdk/monetization/analytics/common_events.h"

namespace Velkor::Orvan::ChestRoom {
namespace {

using Tools::Extensions::ListExtension;

// With nine chests, the last one starts 2.4 seconds after the first.
constexpr float kSecondsBetweenIdleStarts = 0.3f;

/// The first reward, unless the visit has been dealt before and has its best one already.
std::shared_ptr<ChestRoomItem> MarkBestReward(const ChestRoomItems& items) {
  // Dealing shuffles the list in place, so on a later call only the mark tells which reward is the
  // best. The list must not be empty.
  const auto marked = std::ranges::find(items, true, &ChestRoomItem::isBestReward);
  const auto& best = marked != items.end() ? *marked : items.front();
  best->SetBestReward(true);
  return best;
}

}  // namespace

void ChestRoomUI::Open() {
  object().SetActive(true);
  animator->SetTrigger("Open");
  controller->OnChestRoomOpen.Invoke();
  // Reset here and not in `UpdateUI`, so a new deal in the middle of a visit keeps the tally.
  nbChestsOpened = 0;
  bestRewardDiscovered = false;
  UpdateUI();
  CommonEvents::OpenMenu("ChestRoom");
}

void ChestRoomUI::Close() {
  AnalyticsCenter::SendGamePlayEvent("chest room close", 1,
                                     {{"chests opened", nbChestsOpened},
                                      {"all chests opened", nbChestsOpened >= std::ssize(chests)},
                                      {"best item unlocked", bestRewardDiscovered}});
  animator->SetTrigger("Close");
  controller->OnChestRoomClose.Invoke();
}

void ChestRoomUI::UpdateUI() {
  if (MoneyDisplayHolder) MoneyDisplayHolder->SetActive(controller->displayMoneyAmount);
  ChestRoomItems& items = controller->currentState().currentItems;
  if (items.empty()) return;

  // Has to run before `CreateAllChests` shuffles the list, while the best reward is still at the
  // front.
  auto best = MarkBestReward(items);
  CreateKeys(controller->nbKeys);
  UpdateKeysCountUI();
  CreateAllChests(items);
  adjustGrid->UpdateCellSize();
  // Must follow `CreateAllChests`, whose cleanup makes this view stop rendering the item it holds.
  // Given the new item any sooner, it would stop that one and leave the old one running.
  if (bestRewardUI) {
    bestRewardUI->SetItem(std::move(best));
    bestRewardUI->UpdateUI();
  }
  FillInKeyCount();
}

void ChestRoomUI::FillInKeyCount() {
  if (!openXChestsText) return;
  openXChestsText->SetText(
      engine::Replaced(openXChestsText->text(), "{0}", std::to_string(controller->nbKeys)));
}

void ChestRoomUI::UpdateKeysCountUI() {
  // Keys are spent from the first view towards the last.
  int keysNeeded = controller->nbKeys;
  for (const auto& key : KeysHolder->Children()) {
    if (keysNeeded <= 0) {
      key->Destroy();
    } else if (auto* toggle = key->Get<engine::ui::Toggle>()) {
      // With 3 keys to a visit and 2 left, the views compare 2 with 3, 2 and 1, so the first is
      // off and the other two are on.
      toggle->SetOn(controller->currentState().remainingKeys >= keysNeeded--);
    }
  }
}

void ChestRoomUI::AnimateNoMoreKeysUI(bool showRewardedButton) {
  ShowButtons(showRewardedButton);
  animator->SetTrigger("NoKeys");
}

void ChestRoomUI::AnimateEarnedKeysUI() {
  ShowButtons(true);
  animator->SetTrigger("NewKeys");
}

// The refill offer and its refusal appear together, and the plain close button only in their
// absence.
void ChestRoomUI::ShowButtons(bool offerRefill) {
  rewardedButton->SetActive(offerRefill);
  noThanksButton->SetActive(offerRefill);
  closeButton->SetActive(!offerRefill);
}

void ChestRoomUI::WatchRewarded() { controller->WatchRewardedForKeys(); }

void ChestRoomUI::BestRewardDiscovered() {
  bestRewardDiscovered = true;
  animator->SetTrigger("showCheckmark");
}

// The toggles are not set here, so `UpdateKeysCountUI` has to follow.
void ChestRoomUI::CreateKeys(int nbKeys) {
  DestroyKeys();
  for (int i = 0; i < nbKeys; ++i) KeysHolder->Instantiate(keyUITemplate);
}

// Removed at once, because `UpdateUI` next walks the holder's children and would count old views
// as keys.
void ChestRoomUI::DestroyKeys() {
  for (const auto& key : KeysHolder->Children()) key->DestroyNow();
}

void ChestRoomUI::CreateAllChests(ChestRoomItems& items) {
  DestroyAllChests();
  ListExtension::Shuffle(items);
  for (const auto& item : items) CreateChestForItem(item);
  // The handle is kept so that `DestroyAllChests` can stop the task before its chests are gone.
  _idleAnimations = StartTask(StartIdleAnimations());
}

void ChestRoomUI::CreateChestForItem(std::shared_ptr<ChestRoomItem> item) {
  auto& chest = ChestsHolder->Instantiate(chestUITemplate).Require<ChestRoomItemUI>();
  chest.SetItem(std::move(item));
  chest.SetChestRoomUI(*this);
  chest.UpdateUI();
  chests.emplace_back(chest);
}

engine::Task ChestRoomUI::StartIdleAnimations() {
  ListExtension::Shuffle(chests);
  // Walks a copy, so a change to `chests` during a wait cannot upset the loop. Opened chests
  // ignore the call but still take up their pause.
  for (const auto order = chests; const auto& chest : order) {
    chest->StartAnimation();
    co_await engine::RealSeconds(kSecondsBetweenIdleStarts);
  }
}

// The idle task stops first, since it would go on to animate destroyed chests. Rendering ends
// next, while the views it draws to still exist. The holder's children are destroyed last,
// including those that were never in `chests`.
void ChestRoomUI::DestroyAllChests() {
  _idleAnimations.Stop();
  if (bestRewardUI) bestRewardUI->StopRendering();
  for (const auto& chest : std::exchange(chests, {})) chest->StopRendering();
  if (!ChestsHolder) return;
  for (const auto& child : ChestsHolder->Children()) child->DestroyNow();
}

// The chests stop rendering before the renderer drops its unseen models. It is looked up with
// `Get`, as `renderer3D()` would add one just to clear it.
void ChestRoomUI::DeactivateGameObject() {
  DestroyAllChests();
  DestroyKeys();
  // Its models are made again on the next visit, rather than kept for the rest of the run.
  if (auto* studio = controller ? controller->object().Get<Tools::UI::Renderer3DController>() : nullptr)
    studio->DestroyUnseen();
  object().SetActive(false);
}

}  // namespace Velkor::Orvan::ChestRoom

/*
 * Runs a visit from the choice of rewards to the last key. The `Show` overloads all lead to the
 * one that takes a finished list, which stores a fresh state and opens the screen. From then on an
 * opened chest calls `UseKey` and a watched ad calls `RefillKeys`, and both push the new count to
 * the screen. The screen must be linked before a visit is shown, which `OnWake` and `Init`
 * attempt. Earned keys take a separate path through `SaveKeys` to the cache and leave the visit
 * alone.
 */
#include "kits/chest_room/chest_room_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "foundation/cache/data_cache.h"
#include "foundation/cache/saved_count.h"
#include "foundation/core/hullan_log.h"
#include "kits/chest_room/chest_room_ui.h"
#include "kits/preview/renderer_3d_controller.h"
#include "sdk/monetization/varnex/ad_manager.h"

namespace Velkor::Orvan::ChestRoom {
namespace {

using foundation::HullanLog;
using foundation::LogSource;
using Tools::UI::Renderer3DController;

auto CountClosed(const ChestRoomItems& items) {
  return std::ranges::count(items, false, &ChestRoomItem::hasBeenDiscovered);
}

// `item` must not be null, since the reward's constructor reads its id and name.
std::shared_ptr<ChestRoomItem> RewardFor(const Shop::ShopItemPtr& item) {
  return std::make_shared<ChestRoomItem>(item, Shop::ShopItemStatus::Unlocked);
}

}  // namespace

// The opened chest must be marked as discovered before this call, or it would still count as
// closed. With 9 chests and 3 keys, the third opening leaves 0 keys and 6 closed chests, so the
// event is raised and a refill may be offered.
void ChestRoomController::ChestRoomState::UseKey() {
  ChestRoomController& controller = Instance();
  --remainingKeys;
  controller.chestRoomUI->UpdateKeysCountUI();
  const bool chestsLeft = CountClosed(currentItems) > 0;
  if (chestsLeft && remainingKeys > 0) return;

  controller.OnChestRoomAllKeysUsed.Invoke();
  engine::Log::Info("showRewardedButton{}", showRewardedButton ? "True" : "False");
  // Once every chest is open a refill has no use, so the offer is dropped whatever the visit's
  // flag says.
  controller.chestRoomUI->AnimateNoMoreKeysUI(chestsLeft && showRewardedButton);
}

// Sets the count to `nbKeys` instead of adding to it, so leftover keys would not pile up.
void ChestRoomController::ChestRoomState::RefillKeys() {
  ChestRoomController& controller = Instance();
  remainingKeys = controller.nbKeys;
  controller.chestRoomUI->UpdateKeysCountUI();
  controller.chestRoomUI->AnimateEarnedKeysUI();
  const auto closed = CountClosed(currentItems);
  engine::Log::Info("nbUndiscovered{}", closed);
  // With 9 chests and 3 keys the second refill finds 3 closed chests and raises the event; with 8
  // chests it finds 2, and does not.
  if (closed == remainingKeys) controller.OnChestRoomAllChestsUnlocked.Invoke();
}

void ChestRoomController::OnWake() {
  SetChestRoomUI();
  if (!chestRoomUI || !chestRoomUI->ChestsHolder || chestRoomUI->ChestsHolder->childCount() == 0) return;
  chestRoomUI->DestroyAllChests();
  chestRoomUI->DestroyKeys();
}

void ChestRoomController::Init() {
  SetChestRoomUI();
  if (chestRoomUI) chestRoomUI->object().SetActive(false);
  _currentNbKeys = foundation::SavedCount(DataCache::GetValue(kKeysCacheKey));
}

void ChestRoomController::SetChestRoomUI() {
  // Inactive objects are searched too, because `Init` and the end of a visit deactivate the
  // screen.
  if (!chestRoomUI) chestRoomUI = engine::Scenes::Find<ChestRoomUI>(engine::Inactive::Include);
  if (chestRoomUI) chestRoomUI->controller = this;
}

void ChestRoomController::Show(ChestRoomItems items) {
  if (items.empty()) items = GenerateItemsList(nullptr, coinAmounts);
  if (items.empty()) {
    return HullanLog::LogError(LogSource::ChestRoom,
                               "Items List and coinAmounts are both null or empty. Please set default coin "
                               "amounts in ChestRoomController or pass a List<ChestRoomItem> as parameter.");
  }
  // Replaces the whole state, so nothing of the last visit carries over. It must come before
  // `Open`, which deals the chests from it.
  _currentState = {std::move(items), nbKeys, canHaveMoreChancesWithRewarded};
  chestRoomUI->Open();
}

// A best item alone is not enough here: with no amounts from the caller or the defaults, the visit
// is refused.
void ChestRoomController::Show(std::shared_ptr<ChestRoomItem> bestItem, const std::vector<int>& amounts) {
  if (amounts.empty() && coinAmounts.empty()) {
    return HullanLog::LogError(LogSource::ChestRoom,
                               "No coin amounts found. Please set default coin amounts in "
                               "ChestRoomController or pass a List<int> as parameter.");
  }
  Show(GenerateItemsList(std::move(bestItem), amounts));
}

void ChestRoomController::Show(const std::vector<Shop::ShopItemPtr>& items) {
  ChestRoomItems rewards;
  std::ranges::transform(items, std::back_inserter(rewards), RewardFor);
  Show(std::move(rewards));
}

// A null item is passed on as no best reward, which leaves a visit of coins only.
void ChestRoomController::Show(const Shop::ShopItemPtr& bestItem, const std::vector<int>& amounts) {
  Show(bestItem ? RewardFor(bestItem) : nullptr, amounts);
}

void ChestRoomController::Close() { chestRoomUI->Close(); }

void ChestRoomController::UpdateUI() {
  if (chestRoomUI) chestRoomUI->UpdateUI();
}

void ChestRoomController::WatchRewardedForKeys() {
  Varnex::ADManager::Instance().OpenAd(kRefillPlacement,
                                       engine::Callback(this, &ChestRoomController::OnRewardedEnded));
}

// An ad that was not watched to its end leaves the visit unchanged. Listeners are told after the
// refill, so they see the new count.
void ChestRoomController::OnRewardedEnded(bool watched) {
  if (!watched) return;
  _currentState.RefillKeys();
  OnChestRoomRewardedWatched.Invoke();
}

void ChestRoomController::SetMoney(int money) {
  if (chestRoomUI->moneyText) chestRoomUI->moneyText->SetText(std::to_string(money));
  chestRoomUI->animator->SetTrigger("currencyBounce");
}

ChestRoomItems ChestRoomController::GenerateItemsList(std::shared_ptr<ChestRoomItem> bestItem,
                                                      const std::vector<int>& amounts) const {
  return WithCoinChests(bestItem ? ChestRoomItems{std::move(bestItem)} : ChestRoomItems{}, amounts);
}

ChestRoomItems ChestRoomController::WithCoinChests(ChestRoomItems rewards, std::vector<int> amounts) const {
  if (amounts.empty()) amounts = coinAmounts;
  std::ranges::sort(amounts);
  // The start index is taken once, before the list grows, and is signed, so more rewards than
  // amounts simply add no coins. For one reward and the amounts 10, 20, 50 and 100 it is 4 - 1 - 1
  // = 2: 50, 20 and 10 are added, as "money_2" to "money_0", and the reward displaces 100.
  for (auto i = std::ssize(amounts) - std::ssize(rewards) - 1; i >= 0; --i) {
    rewards.push_back(std::make_shared<ChestRoomItem>(fmt::format("money_{}", i), coinImg, amounts[i]));
  }
  return rewards;
}

Renderer3DController& ChestRoomController::renderer3D() {
  auto* renderer = object().Get<Renderer3DController>();
  return renderer ? *renderer : object().Add<Renderer3DController>();
}

// Changes of the count go through here, which keeps the field and the cached value equal.
void ChestRoomController::SaveKeys(int count) {
  _currentNbKeys = count;
  DataCache::CacheValue(kKeysCacheKey, count);
}

}  // namespace Velkor::Orvan::ChestRoom

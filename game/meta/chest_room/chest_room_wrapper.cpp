/*
 * Runs a visit to the chest room from opening to closing. OpenChestRoom picks a config by the
 * number of earlier visits, draws at most two shop items, hands them to the room's controller and
 * starts the presentation of a skin. ChestOpened pays out each chest and remembers the best
 * reward, which ChestRoomClosed uses to decide whether to go on to the shop. The presented item
 * and the best reward belong to one visit, so Reset clears them before the next draw.
 */
#include "game/meta/chest_room/chest_room_wrapper.h"

#include "engine/core/log.h"
#include "engine/render/fog.h"
#include "engine/ui/button.h"
#include "foundation/cache/saved_count.h"
#include "foundation/util/collections/list_extension.h"
#include "game/flow/coins_controller.h"
#include "game/flow/game_controller.h"
#include "game/meta/chest_room/sub_chest_room_controller.h"
#include "game/meta/preview/skin_presentation.h"
#include "game/meta/shop/sub_shop_controller.h"
#include "game/race/camera_controller.h"
#include "sdk/core/user_data/data_save.h"
#include "sdk/monetization/varnex/ad_manager.h"

namespace game {
namespace {

using Velkor::DataSave;
using Velkor::Tools::Extensions::ListExtension;

/// One of the locked items of those categories that coins could buy; null when there is none.
ShopItemPtr DrawLockedItem(std::initializer_list<std::string_view> categories) {
  auto items = SubShopController::Instance().GetAllSubShopItem();
  std::erase_if(items, [&](const SubShopItemPtr& item) {
    return item->IsUnlocked() || item->TownType != TownType::Default ||
           std::ranges::count(categories, item->categoryName) == 0;
  });
  return items.empty() ? nullptr : ListExtension::RandomElement(items);
}

}  // namespace

void ChestRoomWrapper::OnFirstFrame() {
  try {
    // If this throws, the count stays at 0 and the next visit gets the first config.
    _nbChestRoomOpened = foundation::SavedCount(DataSave::Get(NB_OPENED_KEY, 0));
  } catch (const std::exception& damage) {
    engine::Log::Warning("The visits to the chest room are counted anew: {}", damage.what());
  }
}

int ChestRoomWrapper::KeysCount() const { return SubChestRoomController::Instance().GetNbKeys(); }

void ChestRoomWrapper::WinKey() { SubChestRoomController::Instance().AddKey(); }

void ChestRoomWrapper::OpenWithRewarded() {
  Varnex::ADManager::Instance().OpenAd("level_win_mfzs",
                                       engine::Callback(this, &ChestRoomWrapper::OnRewardedEnded));
}

void ChestRoomWrapper::OnRewardedEnded(bool watched) {
  if (watched) OpenChestRoom();
}

void ChestRoomWrapper::Reset() {
  _presentedItem = nullptr;
  _chestRoomBestReward = nullptr;
  SubChestRoomController::Instance().ResetAllKeys();
}

const ChestRoomWrapper::ChestRoomConfig* ChestRoomWrapper::GetCurrentConfig() const {
  // An empty list has to leave here, as it would give the clamp an upper limit of -1, below its
  // lower one.
  if (_instancesConfig.empty()) return nullptr;
  // With three configs, counts 0, 1 and 2 pick their own, and a count of 7 picks index 2.
  return &_instancesConfig[std::clamp(_nbChestRoomOpened, 0, static_cast<int>(_instancesConfig.size()) - 1)];
}

void ChestRoomWrapper::OpenChestRoom() {
  _buttonGetMyLoot->object().SetActive(false);
  engine::Fog::Current().enabled = false;
  // Has to come before the skin is stored below, since it clears _presentedItem.
  Reset();

  auto& room = SubChestRoomController::Instance();
  const ChestRoomConfig* config = GetCurrentConfig();
  room.weightsByKeySet = config ? config->weightedRandomValues : std::vector<int>();
  GameController::Instance()->OpenChestroom();

  const std::vector<ShopItemPtr> rewards = ChooseRewards();
  room.Show(rewards);
  if (!rewards.empty() && rewards.front()->categoryName == kSkins) {
    _presentedItem = rewards.front();
    StartTask(SkinPresentation::Begin(_presentedItem));
  }
  // Counted last, so that this method and ChooseRewards both read the config of the same visit.
  DataSave::Set(NB_OPENED_KEY, ++_nbChestRoomOpened);
}

std::vector<ShopItemPtr> ChestRoomWrapper::ChooseRewards() const {
  const ChestRoomConfig* config = GetCurrentConfig();
  ShopItemPtr best =
      config && config->bestItem && !config->bestItem->IsUnlocked() ? config->bestItem : nullptr;
  // A category is drawn from only when those before it had nothing locked to give, so trails come
  // up once no skin is left.
  for (const std::string_view category : {kSkins, kTrails, kTags}) {
    if (!best) best = DrawLockedItem({category});
  }
  if (!best) return {};

  // The extra comes from other categories than the skin, so the two can never be the same item.
  const ShopItemPtr extra = best->categoryName == kSkins ? DrawLockedItem({kTrails, kTags}) : nullptr;
  if (!extra) return {best};
  return {best, extra};
}

void ChestRoomWrapper::ChestOpened(const Reward& reward) {
  // Moving the best reward to another chest redraws it, which puts the skin back in its resting pose.
  if (_presentedItem) StartTask(SkinPresentation::Begin(_presentedItem));
  // A chest with a shop item unlocks it, and one without pays coins unless it is marked unique,
  // which pays nothing here.
  if (reward->linkedShopItem) {
    SubShopController::Instance().UnlockItem(reward->linkedShopItem, true);
    if (reward->isBestReward) _chestRoomBestReward = reward;
  } else if (!reward->isUnique) {
    CoinsController::Instance()->AddCoins(reward->numberOfUnits);
  }
}

void ChestRoomWrapper::ChestRoomClosed() {
  engine::Fog::Current().enabled = true;
  GameController::Instance()->SetPopupShown(true);
  // Stops the presentation tasks before End, so that none goes on working on the item afterwards.
  StopAllTasks();
  if (_presentedItem) SkinPresentation::End(_presentedItem);
  // Without the best reward the visit ends by closing the cameras, and the shop stays shut.
  if (!_chestRoomBestReward) return CameraController::Instance()->CloseAllCamera();

  // This refers into _chestRoomBestReward, which must stay set until Select has run.
  const ShopItemPtr& prize = _chestRoomBestReward->linkedShopItem;
  SubShopController::Instance().OpenShopOnItem(prize);
  prize->Select();
}

}  // namespace game

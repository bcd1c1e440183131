/*
 * Keeps the player's chest slots as one shared record per engine, mirrored in the data cache.
 * Callers take the record from `Mine`, pass it to the operations, and each change ends in `Save`.
 * Adding is asynchronous, since the number of slots comes from the application's module; the other
 * changes are done on return.
 */
#include "sdk/progression/chests/chest_slots.h"

#include "engine/core/engine.h"
#include "foundation/cache/data_cache.h"
#include "foundation/core/hullan_log.h"
#include "sdk/core/application/application_controller.h"
#include "sdk/progression/chests/chests_module.h"

namespace Velkor::Services::MetaGame::Chest {
namespace {

struct Held {
  ChestSlots::Slots slots;
  /// Whether `slots` has been saved, or read from the store.
  bool stored = false;
};

Held& held() { return engine::PerEngine<Held>(); }

}  // namespace

ChestSlots::Slots ChestSlots::Mine() {
  Held& mine = held();
  if (DataCache::HasDataKey(CACHE_KEY)) {
    // The record in memory wins over the stored one, which is read just once, so chest pointers
    // that rows hold stay those of the slots.
    if (!mine.slots) mine.slots = DataCache::GetOne<UserChestsSlot>(CACHE_KEY);
    if (!mine.slots) mine.slots = std::make_shared<UserChestsSlot>();
    mine.stored = true;
  } else if (!mine.slots || mine.stored) {
    // An unsaved record is kept, so that callers before the first save share it. One that was
    // stored and has lost its key is replaced by an empty one.
    mine = {std::make_shared<UserChestsSlot>(), false};
  }
  return mine.slots;
}

Promise<int> ChestSlots::GetNbSlot() {
  return ApplicationController::GetSelectedApplication().Then(
      [](const ApplicationController::Record& application) { return ChestsCount(*application, "nbSlots"); });
}

Promise<bool> ChestSlots::CheckAuthorizedToAddChest(const Slots& slots, int quantity) {
  return GetNbSlot().Then([slots, quantity](int nbSlots) {
    // With 4 slots and 3 chests, one more fits (4 >= 4) but two do not (4 >= 5).
    const bool allowed = nbSlots >= static_cast<int>(slots->UserChests.size()) + quantity;
    if (!allowed) foundation::HullanLog::Log(foundation::LogSource::Shop, "Your slots are full");
    return allowed;
  });
}

Promise<> ChestSlots::AddChest(const Slots& slots, const std::shared_ptr<ChestProduct>& chestProduct,
                               int quantity) {
  if (!chestProduct) return Promise<>::Rejected(engine::Error("No chest was given"));
  if (quantity <= 0) return Promise<>::Resolved();
  // The check and the addition are one step, so that two additions at once cannot both take the last slot.
  return CheckAuthorizedToAddChest(slots, 1).Then([slots, chestProduct, quantity](bool allowed) {
    if (!allowed) return Promise<>::Resolved();
    // The chest's own keys only: an owned chest given here would pass on its identity and its timer.
    slots->UserChests.push_back(
        ShopProduct::Create<UserChest>(chestProduct->ChestProduct::ToJSON(), chestProduct->Category.lock()));
    Save(slots);
    // Each round checks again: asked for 3 with 2 slots free, it adds and saves two, then the
    // third check logs and the promise still resolves.
    return AddChest(slots, chestProduct, quantity - 1);
  });
}

bool ChestSlots::Holds(const UserChestsSlot& slots, const std::shared_ptr<UserChest>& chest) {
  // Compares pointers, so a copy with equal content is not held.
  return std::ranges::find(slots.UserChests, chest) != slots.UserChests.end();
}

void ChestSlots::RemoveChest(const Slots& slots, const std::shared_ptr<UserChest>& chest) {
  if (!std::erase(slots->UserChests, chest)) return;
  Save(slots);
}

void ChestSlots::ActivateOneUserChest(const Slots& slots, const std::shared_ptr<UserChest>& chest) {
  chest->SetActivatedAt(-1);
  Save(slots);
}

void ChestSlots::KeepUpWithClock(const Slots& slots, const std::shared_ptr<UserChest>& chest) {
  if (chest && chest->KeepUpWithClock()) Save(slots);
}

void ChestSlots::Save(const Slots& slots) {
  DataCache::CacheOne(CACHE_KEY, slots);
  // Another record saved under the key leaves the flag of the held one as it was.
  if (held().slots == slots) held().stored = true;
}

}  // namespace Velkor::Services::MetaGame::Chest

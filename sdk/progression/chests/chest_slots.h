#pragma once

#include <memory>

#include "sdk/shop/chest/user_chest.h"

namespace Velkor::Services::MetaGame::Chest {

/// What the chest service does to the player's slots: each change is saved at once.
class ChestSlots {
 public:
  using Slots = std::shared_ptr<UserChestsSlot>;

  static constexpr const char* CACHE_KEY = "MY_CHESTS";

  /// The one record that the player's chests are in: the stored one, or else one that is stored at its first
  /// save. Once the stored one is purged, a new one.
  static Slots Mine();

  /// Adds closed chests one at a time while a slot is free; the rest are dropped, with a line in the log.
  /// Rejects, adding nothing, when the application's module cannot be read.
  static Promise<> AddChest(const Slots& slots, const std::shared_ptr<ChestProduct>& chestProduct,
                            int quantity);
  static Promise<> AddChests(const Slots& slots, const std::shared_ptr<ChestProduct>& chestProduct,
                             int quantity) {
    return AddChest(slots, chestProduct, quantity);
  }
  /// Whether `quantity` more chests fit.
  static Promise<bool> CheckAuthorizedToAddChest(const Slots& slots, int quantity);
  /// The module's "nbSlots".
  static Promise<int> GetNbSlot();
  static bool Holds(const UserChestsSlot& slots, const std::shared_ptr<UserChest>& chest);
  /// Saves, when the slots held the chest.
  static void RemoveChest(const Slots& slots, const std::shared_ptr<UserChest>& chest);
  /// Starts the chest's timer now, again if it ran.
  static void ActivateOneUserChest(const Slots& slots, const std::shared_ptr<UserChest>& chest);
  /// `UserChest::KeepUpWithClock`, saved when the start moved.
  static void KeepUpWithClock(const Slots& slots, const std::shared_ptr<UserChest>& chest);
  static void Save(const Slots& slots);
};

}  // namespace Velkor::Services::MetaGame::Chest

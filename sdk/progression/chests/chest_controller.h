#pragma once

#include <memory>

#include "sdk/progression/chests/chest_slots.h"
#include "sdk/shop/chest/open_chest.h"

namespace Velkor::Services::MetaGame::Chest {

/// The player's chests, on the device: slots that fill up to the application's "nbSlots", timers that run on
/// the cache's clock, and openings into products drawn by weight with the engine's generator.
///
///     ChestController::UnlockClosed(chest, 1);
///     ChestController::ActivateOne(ChestController::GetMine()->UserChests.front());
///     ChestController::ClaimOne(chest).Then([](const auto& opened) { Show(opened); }).Done();
///
/// An opening draws every product first, and only then pays, grants and empties the slot, all in one step: a
/// draw that fails changes nothing, and a run that stops keeps the chest or its content, never both.
class ChestControllerOffline {
 public:
  using Chests = RecordList<ChestProduct>;
  using Opened = RecordList<OpenChest>;
  using Offered = RecordList<Shop::OfferedProduct>;

  static Promise<Chests> GetChests();
  static Promise<std::shared_ptr<ChestProduct>> GetChest(const std::string& productId);

  /// The same record all run: its chests are the ones that the operations change.
  static ChestSlots::Slots GetMine() { return ChestSlots::Mine(); }
  /// Adds the chests as the slots allow, after the call; a count below 1 adds none.
  static ChestSlots::Slots UnlockClosed(const std::shared_ptr<ChestProduct>& chest, int quantity);
  static ChestSlots::Slots ActivateOne(const std::shared_ptr<UserChest>& chest);

  // These two reject a chest that the slots do not hold, or that is being opened.
  /// For free, once an activated chest's time is over.
  static Promise<Opened> ClaimOne(const std::shared_ptr<UserChest>& chest);
  /// For premium currency: the whole wait of a closed chest, what is left of an activated one.
  static Promise<Opened> OpenWithCurrency(const std::shared_ptr<UserChest>& chest);
  /// Takes the module's "acceleration" off the wait, for nothing.
  static Promise<std::shared_ptr<UserChest>> AccelerateOne(const std::shared_ptr<UserChest>& chest);
  /// One chest's price for `quantity` chests, opened at once, and nothing for none; the slots stay as they
  /// are.
  static Promise<Opened> Buy(const std::shared_ptr<ChestProduct>& chest, Shop::CURRENCY currency,
                             int quantity);

  /// Opens and removes from the slots.
  static Promise<Opened> OpenUserChests(const std::shared_ptr<ChestProduct>& chest, int quantity);
  static Promise<Opened> Open(const std::shared_ptr<ChestProduct>& chest, int quantity);
  /// Appends to `openChests`, when given, and answers it.
  static Promise<Opened> OpenSequentiallyOne(const std::shared_ptr<ChestProduct>& chest, int quantity,
                                             const std::shared_ptr<Opened>& openChests);
  /// Draws and grants one product for each of the chest's draws from `index` on, after `products`.
  static Promise<Offered> OfferRandomShopProduct(const std::shared_ptr<ChestProduct>& chest, int index,
                                                 const std::shared_ptr<Offered>& products);
  /// Throws for an empty draw, a negative weight or weights that add up to 0.
  static std::shared_ptr<Probability> GetRandomShopProductCategory(const ChestElement& chestElement);
  /// A level's number, drawn by the weights.
  static int GetRandomCategoryLevel(const std::vector<int>& levelProbabilities);
};

/// The local chest service, under the key of its stored slots.
class ChestController : public ChestControllerOffline {
 public:
  static constexpr const char* CACHE_KEY = ChestSlots::CACHE_KEY;
};

}  // namespace Velkor::Services::MetaGame::Chest

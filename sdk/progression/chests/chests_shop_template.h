#pragma once

#include <memory>
#include <string>

#include "engine/scene/template.h"
#include "foundation/core/listener_ref.h"
#include "sdk/progression/chests/chest_controller.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace Hullan::Template::Chests::ChestsShop {

using Velkor::Services::MetaGame::Chest::ChestProduct;
using Velkor::Services::MetaGame::Shop::CURRENCY;

/// One chest on sale, priced in the shop's currency. The scene binds its buttons to `BuyChest`, which opens
/// one at once, and to `UnlockProduct`, which puts a closed one in the player's slots; both tell the log.
/// Main thread only.
class ChestShopComponent final : public engine::Behaviour {
 public:
  /// Raised after a purchase with the new balance of the chest's currency, a whole number.
  static constexpr const char* kBuyEvent = "buy";

  // Set by the scene.
  engine::Ref<engine::ui::Label> Name;
  engine::Ref<engine::ui::Image> Icon;
  engine::Ref<engine::ui::Label> Price;

  // Set by `Init`.
  std::shared_ptr<ChestProduct> chest;
  CURRENCY currency = CURRENCY::NONE;

  /// "Buy for 100 soft"; a chest without a price in that currency costs 0.
  void Init(const std::shared_ptr<ChestProduct>& chest, CURRENCY currency);
  void BuyChest();
  void UnlockProduct();
};

/// The chest shop: an offer for each chest of the catalogue, and the player's balance in its currency, which
/// each purchase moves. `EarnMoney` adds to that balance, for testers. Main thread only.
class ChestsShopSceneHullan final : public foundation::ComponentListenerRef {
 public:
  // Set by the scene.
  engine::Ref<engine::SceneObject> ChestsContainer;
  /// An offer, with a `ChestShopComponent` on its root.
  engine::Template ChestPrefab;
  engine::Ref<engine::ui::Label> UserNbMoney;
  CURRENCY currency = CURRENCY::SOFT;
  int amountToEarn = 0;

  /// Throws, leaving the offers made so far, when the template has no such component.
  virtual void InitChest(const std::shared_ptr<ChestProduct>& chest);
  void EarnMoney();

 protected:
  void OnFirstFrame() override;

 private:
  void ShowMoney(int amount);
};

}  // namespace Hullan::Template::Chests::ChestsShop

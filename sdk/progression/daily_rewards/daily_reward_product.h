#pragma once

#include <memory>
#include <string>

#include "sdk/core/account/action_token.h"
#include "sdk/shop/shop_product_ref.h"

namespace Velkor::Services::MetaGame::DailyRewards::Model {

/// One reward of the daily series, in series order, with the ticket that makes it claimable. The same JSON
/// serves the backend, the cache and the shipped file.
class DailyRewardProduct final : public JSONBasedClass {
 public:
  enum class STATE { CLAIMABLE, CLAIMED, UNAVAILABLE, MISSED };
  using Ticket = std::shared_ptr<sdk::ActionToken>;

  DailyRewardProduct() = default;
  explicit DailyRewardProduct(const JSONObject& json) { Init(json); }

  /// Read from the reward object itself: its keys are not nested.
  std::shared_ptr<Shop::ShopProductRef> Product = std::make_shared<Shop::ShopProductRef>();
  /// Held from the check-in that hands it out until the claim.
  Ticket ActionToken;
  STATE State = STATE::CLAIMABLE;

  bool IsClaimable() const { return ActionToken != nullptr; }
  Ticket CreateActionToken(Ticket ticket);
  /// A new ticket of the action "daily_reward".
  Ticket CreateActionToken();
  void ConsumeActionToken();
  void SetState(STATE state) { State = state; }

  using JSONBasedClass::Init;
  /// A "state" that is not one of the four texts, case included, leaves the state as it was.
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;

  // A series that comes again from the backend lines up with the one kept, reward by reward in series order:
  // each takes the backend's reference and keeps the ticket that the device handed out.
  bool IsSame(const JSONBasedClass& other) const override {
    return dynamic_cast<const DailyRewardProduct*>(&other) != nullptr;
  }
  bool Update(const JSONBasedClass& other) override;

  static std::string TextOf(STATE state);
};

}  // namespace Velkor::Services::MetaGame::DailyRewards::Model

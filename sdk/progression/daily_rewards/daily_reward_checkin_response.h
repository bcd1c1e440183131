#pragma once

#include <memory>

#include "sdk/core/account/action_token.h"

namespace Velkor::Services::MetaGame::DailyRewards::Model {

/// What the last check-in decided, kept on the device.
class DailyRewardCheckinResponse final : public JSONBasedClass {
 public:
  using Ticket = std::shared_ptr<sdk::ActionToken>;

  DailyRewardCheckinResponse() = default;
  explicit DailyRewardCheckinResponse(const JSONObject& json) { Init(json); }

  /// A day was missed: the series waits for a restore or a reset.
  bool ShouldRestore = false;
  /// The last reward holds a ticket: everything must be claimed before the next check-in.
  bool ShouldClaim = false;
  /// The last check-in's ticket, until it is claimed.
  Ticket ActionToken;

  void SetShouldRestore(bool value) { ShouldRestore = value; }
  void SetShouldClaim(bool value) { ShouldClaim = value; }
  Ticket CreateActionToken(Ticket ticket) { return ActionToken = std::move(ticket); }
  void ConsumeActionToken() {
    ShouldClaim = false;
    ActionToken = nullptr;
  }

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
};

}  // namespace Velkor::Services::MetaGame::DailyRewards::Model

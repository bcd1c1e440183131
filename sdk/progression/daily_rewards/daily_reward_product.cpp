/*
 * Carries one reward between JSON and memory, with a state that follows its ticket: receiving one
 * makes the reward claimable, and consuming it makes the reward claimed. Update renews only the
 * product reference, so ticket and state survive it.
 */
#include "sdk/progression/daily_rewards/daily_reward_product.h"

#include <array>

namespace Velkor::Services::MetaGame::DailyRewards::Model {
namespace {

// In the order of STATE: TextOf and Init convert by position, so a new state needs its text at the
// same index.
constexpr std::array<const char*, 4> kStateTexts = {"claimable", "claimed", "unavailable", "missed"};

}  // namespace

std::string DailyRewardProduct::TextOf(STATE state) {
  return kStateTexts.at(static_cast<std::size_t>(state));
}

DailyRewardProduct::Ticket DailyRewardProduct::CreateActionToken(Ticket ticket) {
  ActionToken = std::move(ticket);
  State = STATE::CLAIMABLE;
  return ActionToken;
}

DailyRewardProduct::Ticket DailyRewardProduct::CreateActionToken() {
  return CreateActionToken(std::make_shared<sdk::ActionToken>("daily_reward", JSONObject()));
}

void DailyRewardProduct::ConsumeActionToken() {
  ActionToken = nullptr;
  State = STATE::CLAIMED;
}

void DailyRewardProduct::Init(const JSONObject& json) {
  if (!json) return;
  Product->Init(json);
  // A ticket that is no object would make the reward claimable for nothing.
  if (json["action_token"].IsObject())
    ActionToken = std::make_shared<sdk::ActionToken>(json["action_token"].AsObject());
  // Read apart from the ticket: a ticket in the JSON does not set the state by itself.
  if (json.Has("state")) {
    const std::string text = json["state"].ToText();
    for (std::size_t i = 0; i < kStateTexts.size(); ++i) {
      if (text == kStateTexts[i]) State = static_cast<STATE>(i);
    }
  }
}

bool DailyRewardProduct::Update(const JSONBasedClass& other) {
  const auto* reward = dynamic_cast<const DailyRewardProduct*>(&other);
  if (!reward) return false;
  // The reference is shared with the other reward, not copied.
  if (reward != this) Product = reward->Product;
  return true;
}

JSONObject DailyRewardProduct::ToJSON() const {
  JSONObject json = Product->ToJSON();
  if (ActionToken) json.Add("action_token", ActionToken->ToJSON());
  json.Add("state", TextOf(State));
  return json;
}

}  // namespace Velkor::Services::MetaGame::DailyRewards::Model

#include "sdk/core/account/action_token.h"

#include "engine/core/random.h"
#include "foundation/cache/data_cache.h"
#include "sdk/core/account/session.h"

namespace sdk {

std::string NewGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  engine::RandomGenerator high;
  engine::RandomGenerator low;
  std::string guid = "hhhhhhhh-hhhh-4hhh-vlll-llllllllllll";
  for (char& digit : guid) {
    if (digit == 'h' || digit == 'l') digit = kDigits[(digit == 'h' ? high : low).Next(16)];
    if (digit == 'v') digit = kDigits[low.Next(8, 12)];
  }
  return guid;
}

ActionToken::ActionToken(const std::string& actionId, const JSONObject& payload)
    : action_id(actionId),
      data(payload ? payload : JSONObject()),
      date(Velkor::DataCache::GetTimeStamp()),
      action_token(NewGuid()) {}

std::string ActionToken::user_token_id() const {
  return Session::Instance().Id.value_or("") + "_" + action_id + "action_token";
}

void ActionToken::Init(const JSONObject& json) {
  action_token = json["action_token"].ToText();
  action_id = json["action_id"].ToText();
  data = json["data"].AsObject();
  date = json["date"].ToDouble();
}

JSONObject ActionToken::ToJSON() const {
  return {{"data", data}, {"action_id", action_id}, {"date", date}, {"action_token", action_token}};
}

}  // namespace sdk

/*
 * Makes claim tickets either fresh, with a new guid and the current timestamp, or from JSON, and
 * writes them under the same four keys that Init reads.
 */
#include "sdk/core/account/action_token.h"

#include "foundation/cache/data_cache.h"
#include "foundation/util/random/guid.h"
#include "sdk/core/account/session.h"

namespace sdk {

ActionToken::ActionToken(const std::string& actionId, const JSONObject& payload)
    : action_id(actionId),
      data(payload ? payload : JSONObject()),
      date(Velkor::DataCache::GetTimeStamp()),
      action_token(foundation::NewGuid()) {}

std::string ActionToken::user_token_id() const {
  // Without a session id the text begins with "_". No separator precedes the suffix: id "7" and
  // action "win" give "7_winaction_token".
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

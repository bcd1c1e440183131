/*
 * Carries requests to the backend and turns its answers into changes of the achievements, the shop
 * and the account. Small readers pull values and tickets out of an answer and throw on a wrong
 * type; the Take functions call them before they apply anything. A throw rejects the chain and
 * ends in the handler from Unheard, which logs it. Updates that an answer sets off are started
 * without waiting, each with such a handler of its own.
 */
#include "sdk/progression/achievements/backend_answers.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "foundation/core/hullan_log.h"
#include "sdk/core/account/account.h"
#include "sdk/core/loader/data_loader.h"
#include "sdk/shop/shop_controller.h"

namespace Velkor::Services::MetaGame::Achievements::BackendAnswers {
namespace {

using Controller = AchievementsController;
using engine::Error;
using Libs::JSON::JSONObjectClass;
using Model::AchievementReward;
using Shop::ShopController;

void Log(const std::string& line) { foundation::HullanLog::Log(foundation::LogSource::Achievements, line); }

[[noreturn]] void Malformed(const std::string& what) {
  throw VelkorError(ERROR_STATUS::UNKNOWN_ERROR, "The backend's " + what);
}

// Tests the number as a double, before any narrowing: 3.0 passes, while 3.5 and 3000000000 do not.
// NaN fails too, as it never equals itself.
bool IsWholeNumber(const JSONNode& node) {
  if (!node.IsNumber()) return false;
  const double value = node.ToDouble();
  return std::trunc(value) == value && value >= std::numeric_limits<int>::min() &&
         value <= std::numeric_limits<int>::max();
}

// Null stands for an absent field, and ValueIn reads it as no value for any id.
JSONObject ValuesIn(const JSONObject& data) {
  if (!data.Has("achievements")) return nullptr;
  if (!data["achievements"].IsObject()) Malformed("\"achievements\" is no object");
  return data["achievements"].AsObject();
}

/// The backend's absolute value of the achievement, when it sends one.
std::optional<int> ValueIn(const JSONObject& values, const std::string& id) {
  if (!values || !values.Has(id)) return std::nullopt;
  if (!IsWholeNumber(values[id])) Malformed("value of " + id + " is no whole number");
  return values[id].ToInt();
}

struct Ticket {
  std::string actionId, token;
  // A position in the achievement's threshold list, not the value to be reached.
  int threshold;
};

/// None when the answer has no tickets. A ticket that names no threshold is logged, and left out.
std::optional<std::vector<Ticket>> TicketsIn(const JSONObject& data) {
  if (!data.Has("action_tokens")) return std::nullopt;
  if (!data["action_tokens"].IsArray()) Malformed("\"action_tokens\" is no array");
  std::vector<Ticket> tickets;
  for (const JSONNode& element : data["action_tokens"].AsArray()) {
    const JSONNode index = element["data"]["threshold"];
    if (!element["action_id"].IsString() || !element["action_token"].IsString() || !IsWholeNumber(index)) {
      Log("An action token names no threshold : " + element.ToString());
      continue;
    }
    tickets.push_back({element["action_id"].ToText(), element["action_token"].ToText(), index.ToInt()});
  }
  // An array whose tickets were all left out gives an empty list, which is not the same as none:
  // TakeSendAnswer then still saves the record.
  return tickets;
}

/// Applies the backend's value, as if set, without waiting for the check of its prizes.
void TakeValue(const Controller::AchievementRecord& achievement, int value) {
  // UserValue is written before this call returns, so a caller can save straight after. Only the
  // prize check runs on, and its answer is dropped.
  achievement->UpdateUserValueAndCheckReward(value, false).Catch(Unheard("The value of " + achievement->Id));
}

}  // namespace

Promise<JSONObject> Tell(const std::string& route, const JSONObject& fields, bool pooled) {
  // A null reply becomes an empty object, so that the Take functions can ask it for fields.
  return DataLoader::GetOne<JSONObjectClass>({.route = route, .parameters = fields, .poolRequest = pooled})
      .Then([](const std::shared_ptr<JSONObjectClass>& reply) { return reply ? reply->Data : JSONObject(); });
}

std::function<void(const Error&)> Unheard(std::string what) {
  // The handler owns its text, because it may run long after the caller's string is gone.
  return
      [what = std::move(what)](const Error& error) { Log(what + " was not taken in: " + error.message()); };
}

Promise<> TakeSendAnswer(const std::string& id, const JSONObject& data) {
  // Value and tickets are both read ahead of the lookup, so a malformed field throws before the
  // record is touched.
  const auto value = ValueIn(ValuesIn(data), id);
  const auto tickets = TicketsIn(data);
  return Controller::GetOne(id).Then([value, tickets](const Controller::AchievementRecord& achievement) {
    if (value) TakeValue(achievement, *value);
    if (!tickets) return;
    for (const Ticket& ticket : *tickets) {
      achievement->RegisterActionToken(ticket.actionId, ticket.token, ticket.threshold);
    }
    achievement->Save(false);
  });
}

/// The products and profile of a claim's answer go to the shop and the account.
void TakeProductsAndProfile(const JSONObject& data) {
  // Both types are checked before the reward is built from the same data.
  if (data.Has("products") && !data["products"].IsArray()) Malformed("\"products\" is no array");
  if (data.Has("profile") && !data["profile"].IsObject()) Malformed("\"profile\" is no object");
  const AchievementReward reward(data);
  if (reward.User && data["profile"].Count() > 0) {
    sdk::Account::UpdateUserData(reward.User).Catch(Unheard("The profile of a claim"));
  }
  // Started whether or not the profile was, and with its own handler, so a failed profile update
  // does not hold back the products.
  ShopController::UpdateProducts(reward.Products).Catch(Unheard("The products of a claim"));
}

JSONObject DataField(const Controller::Values& values) {
  const JSONObject map;
  // The map is const and can still be filled: const covers the handle, not the object behind it.
  for (const auto& [id, value] : values) map.Set(id, value);
  const JSONObject fields;
  fields.AddStringified("data", map);
  return fields;
}

Promise<> TakeMultipleAnswer(const Controller::Values& values, const JSONObject& data) {
  const JSONObject sent = ValuesIn(data);
  std::vector<std::optional<int>> taken;
  std::vector<Promise<Controller::AchievementRecord>> lookups;
  for (const auto& [id, value] : values) {
    // Both lists grow by one for each id, so position i means the same achievement in each. The
    // value that was sent plays no part here.
    taken.push_back(ValueIn(sent, id));
    lookups.push_back(Controller::GetOne(id));
  }
  // TakeProductsAndProfile makes these checks too, but it runs after the values are applied; made
  // here, they stop a malformed answer before the first change.
  if (data.Has("products") && !data["products"].IsArray()) Malformed("\"products\" is no array");
  if (data.Has("profile") && !data["profile"].IsObject()) Malformed("\"profile\" is no object");
  return engine::All(lookups).Then(
      [taken, data](const std::vector<Controller::AchievementRecord>& achievements) {
        for (std::size_t i = 0; i < achievements.size(); ++i) {
          // An achievement that the answer does not mention keeps its local value.
          if (!taken[i]) continue;
          TakeValue(achievements[i], *taken[i]);
          achievements[i]->Save(false);
        }
        TakeProductsAndProfile(data);
      });
}

}  // namespace Velkor::Services::MetaGame::Achievements::BackendAnswers

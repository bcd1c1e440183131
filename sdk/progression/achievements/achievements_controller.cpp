#include "sdk/progression/achievements/achievements_controller.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "foundation/core/hullan_log.h"
#include "sdk/core/account/account.h"
#include "sdk/core/loader/data_loader.h"
#include "sdk/core/request/request_handler.h"
#include "sdk/shop/shop_controller.h"

namespace Velkor::Services::MetaGame::Achievements {
namespace {

using Controller = AchievementsController;
using engine::Error;
using foundation::HullanLog;
using foundation::LogSource;
using Libs::JSON::JSONObjectClass;
using Model::Achievement;
using Model::AchievementReward;
using Model::AchievementsCatalogue;
using Shop::ShopController;
using Thresholds = Achievement::ThresholdList;

void Log(const std::string& line) { HullanLog::Log(LogSource::Achievements, line); }

// ---- Turns: the operations that move values or claim wait for those called before them.

struct Turns {
  Promise<> tail = Promise<>::Resolved();
};

template <class T>
Promise<T> InTurn(std::function<Promise<T>()> operation) {
  Promise<>& tail = engine::PerEngine<Turns>().tail;
  const Promise<T> result = tail.Then(std::move(operation));
  tail = result.Then([] {}, [](const Error&) {});
  return result;
}

// ---- The backend, which nobody waits for. This edition refuses every one of these routes.

Promise<JSONObject> Tell(const std::string& route, const JSONObject& fields, bool pooled) {
  return DataLoader::GetOne<JSONObjectClass>({.route = route, .parameters = fields, .poolRequest = pooled})
      .Then([](const std::shared_ptr<JSONObjectClass>& reply) { return reply ? reply->Data : JSONObject(); });
}

auto Unheard(std::string route) {
  return [route = std::move(route)](const Error& error) {
    Log(route + " was not taken in: " + error.message());
  };
}

[[noreturn]] void Malformed(const std::string& what) {
  throw VelkorError(ERROR_STATUS::UNKNOWN_ERROR, "The backend's " + what);
}

bool IsWholeNumber(const JSONNode& node) {
  if (!node.IsNumber()) return false;
  const double value = node.ToDouble();
  return std::trunc(value) == value && value >= std::numeric_limits<int>::min() &&
         value <= std::numeric_limits<int>::max();
}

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
  return tickets;
}

/// Applies the backend's value, as if set, without waiting for the check of its prizes.
void TakeValue(const Controller::AchievementRecord& achievement, int value) {
  achievement->UpdateUserValueAndCheckReward(value, false).Catch(Unheard("The value of " + achievement->Id));
}

Promise<> TakeSendAnswer(const std::string& id, const JSONObject& data) {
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
  if (data.Has("products") && !data["products"].IsArray()) Malformed("\"products\" is no array");
  if (data.Has("profile") && !data["profile"].IsObject()) Malformed("\"profile\" is no object");
  const AchievementReward reward(data);
  if (reward.User && data["profile"].Count() > 0) {
    sdk::Account::UpdateUserData(reward.User).Catch(Unheard("The profile of a claim"));
  }
  ShopController::UpdateProducts(reward.Products).Catch(Unheard("The products of a claim"));
}

Controller::Reward RewardOf(const RecordList<Shop::ShopProduct>& products) {
  return std::make_shared<AchievementReward>(products, sdk::Account::GetMyLocalProfile());
}

/// Takes the tickets of the thresholds, and answers their prizes in order.
Controller::Prizes Claim(const Thresholds& due) {
  Controller::Prizes prizes;
  for (const auto& threshold : due) {
    threshold->ClearActionToken();
    prizes.push_back(threshold->Prize);
  }
  return prizes;
}

JSONObject DataField(const Controller::Values& values) {
  const JSONObject map;
  for (const auto& [id, value] : values) map.Set(id, value);
  const JSONObject fields;
  fields.AddStringified("data", map);
  return fields;
}

// ---- The multiple claim: every id and prize is checked before anything changes.

struct Step {
  Controller::AchievementRecord achievement;
  int value;
  Thresholds due;
};
using Plan = std::vector<Step>;

Promise<std::shared_ptr<Plan>> PlanFrom(const Controller::Values& values, std::shared_ptr<Plan> plan,
                                        std::size_t index) {
  if (index >= values.size()) return Promise<std::shared_ptr<Plan>>::Resolved(plan);
  const auto& [id, value] = *(values.begin() + static_cast<std::ptrdiff_t>(index));
  return Controller::GetOne(id).Then(
      [values, plan, index, value](const Controller::AchievementRecord& achievement) {
        const Thresholds crossed = achievement->CrossedThresholds(achievement->UserValue, value, false);
        return Achievement::GrantableAmong(crossed).Then(
            [values, plan, index, value, achievement](const Thresholds& due) {
              plan->push_back({achievement, value, due});
              return PlanFrom(values, plan, index + 1);
            });
      });
}

Controller::Prizes Carry(const Plan& plan) {
  Controller::Prizes prizes;
  for (const Step& step : plan) {
    step.achievement->UserValue = step.value;
    step.achievement->Save(false);
    if (step.due.empty()) {
      Log("No reward for achievement " + step.achievement->Name);
      continue;
    }
    std::ranges::move(Claim(step.due), std::back_inserter(prizes));
    step.achievement->Save(false);
  }
  return prizes;
}

Promise<> TakeMultipleAnswer(const Controller::Values& values, const JSONObject& data) {
  const JSONObject sent = ValuesIn(data);
  std::vector<std::optional<int>> taken;
  std::vector<Promise<Controller::AchievementRecord>> lookups;
  for (const auto& [id, value] : values) {
    taken.push_back(ValueIn(sent, id));
    lookups.push_back(Controller::GetOne(id));
  }
  if (data.Has("products") && !data["products"].IsArray()) Malformed("\"products\" is no array");
  if (data.Has("profile") && !data["profile"].IsObject()) Malformed("\"profile\" is no object");
  return engine::All(lookups).Then(
      [taken, data](const std::vector<Controller::AchievementRecord>& achievements) {
        for (std::size_t i = 0; i < achievements.size(); ++i) {
          if (!taken[i]) continue;
          TakeValue(achievements[i], *taken[i]);
          achievements[i]->Save(false);
        }
        TakeProductsAndProfile(data);
      });
}

auto LogAndPass() {
  return [](const Error& error) -> Controller::Reward {
    Log(error.message());
    error.Throw();
  };
}

}  // namespace

Promise<Controller::Catalogue> AchievementsController::Init() {
  return AchievementsCatalogue::Get(false, false, true);
}

Promise<Controller::Catalogue> AchievementsController::GetAll(bool forceReset) {
  return AchievementsCatalogue::Get(false, forceReset, false);
}

Promise<Controller::AchievementRecord> AchievementsController::GetOne(const std::string& achievementId,
                                                                      bool forceReset) {
  return GetAll(forceReset).Then([achievementId, forceReset](const Catalogue& catalogue) {
    if (auto found = catalogue->Find(achievementId)) return Promise<AchievementRecord>::Resolved(found);
    if (!forceReset) return GetOne(achievementId, true);
    return Promise<AchievementRecord>::Rejected(Error("Achievement " + achievementId + " not found"));
  });
}

Promise<bool> AchievementsController::SendUserValue(const std::string& achievementId, int userValue,
                                                    bool isIncrement) {
  Tell("/achievements/send", {{"key", achievementId}, {"value", userValue}, {"increment", isIncrement}}, true)
      .Then([achievementId](const JSONObject& data) { return TakeSendAnswer(achievementId, data); })
      .Catch(Unheard("/achievements/send"));
  return InTurn<bool>([achievementId, userValue, isIncrement] {
    return GetOne(achievementId).Then([userValue, isIncrement](const AchievementRecord& achievement) {
      return achievement->UpdateUserValueAndCheckReward(userValue, isIncrement).Then([achievement](bool due) {
        achievement->Save(false);
        return due;
      });
    });
  });
}

Promise<bool> AchievementsController::SetMultipleUserValues(const Values& values) {
  HullanLog::LogWarning(LogSource::Achievements, "This feature should not be used for the moment !");
  RequestHandler::Post("/achievements/send/multiple", DataField(values))
      .Then([](const APIResponse& reply) { Log(reply.ToString()); })
      .Catch(Unheard("/achievements/send/multiple"));
  return InTurn<bool>([values] {
    return GetAll(false).Then([values](const Catalogue& catalogue) {
      std::vector<Promise<bool>> checks;
      for (const auto& [id, value] : values) {
        if (const auto achievement = catalogue->Find(id)) {
          checks.push_back(achievement->UpdateUserValueAndCheckReward(value, false));
        } else {
          Log("Achievement not found with key : " + id);
        }
      }
      return engine::All(checks).Then([catalogue](const std::vector<bool>& due) {
        catalogue->Save(false);
        return std::ranges::find(due, true) != due.end();
      });
    });
  });
}

Promise<Controller::Reward> AchievementsController::ClaimReward(const std::string& achievementId,
                                                                CURRENCY compensationCurrency) {
  return InTurn<Reward>([achievementId, compensationCurrency] {
    return GetOne(achievementId).Then([compensationCurrency](const AchievementRecord& achievement) {
      const auto ticketed = std::ranges::find_if(achievement->Thresholds, [](const auto& threshold) {
        return !threshold->ActionId.empty() && threshold->HasActionToken();
      });
      if (ticketed == achievement->Thresholds.end() || !(*ticketed)->Prize) {
        Log("No reward available");
        return Promise<Reward>::Rejected(Error("No reward available"));
      }
      const Achievement::Threshold threshold = *ticketed;
      // The shop is at hand before the ticket is taken, so that taking it and granting land in one frame.
      return ShopController::GetCatalogue().Then(
          [achievement, threshold, compensationCurrency](const ShopController::Catalogue& shop) {
            const std::string token = threshold->ActionToken;
            threshold->ClearActionToken();
            achievement->Save(false);
            Tell("/achievements/claim", {{"action_id", threshold->ActionId}, {"action_token", token}}, true)
                .Then(TakeProductsAndProfile)
                .Catch(Unheard("/achievements/claim"));
            return shop->AddProductQuantity(*threshold->Prize, true, compensationCurrency, false)
                .Then([](const ShopController::Product& product) { return RewardOf({product}); })
                .Catch([achievement, threshold, token](const Error& error) -> Reward {
                  threshold->RegisterActionToken(threshold->ActionId, token);
                  achievement->Save(false);
                  error.Throw();
                });
          });
    });
  });
}

Promise<Controller::Reward> AchievementsController::SendUserValueAndClaim(const std::string& achievementId,
                                                                          int userValue, bool increment,
                                                                          bool claimFromScratch) {
  return InTurn<Reward>([achievementId, userValue, increment, claimFromScratch] {
    return GetOne(achievementId)
        .Then([userValue, increment, claimFromScratch](const AchievementRecord& achievement) {
          const int value = achievement->ValueAfter(userValue, increment);
          const Thresholds crossed =
              achievement->CrossedThresholds(achievement->UserValue, value, claimFromScratch);
          return Achievement::GrantableAmong(crossed).Then([achievement, value](const Thresholds& due) {
            return ShopController::GetCatalogue().Then(
                [achievement, value, due](const ShopController::Catalogue& shop) {
                  achievement->UserValue = value;
                  achievement->Save(false);
                  Tell("/achievements/send/claim", {{"key", achievement->Id}, {"value", value}}, true)
                      .Then(TakeProductsAndProfile)
                      .Catch(Unheard("/achievements/send/claim"));
                  if (due.empty())
                    throw std::runtime_error("No waiting reward for this achievement : " + achievement->Name);
                  const Prizes prizes = Claim(due);
                  achievement->Save(false);
                  return ShopController::UnlockMultipleShopProductSequential(shop, prizes, CURRENCY::NONE)
                      .Then(RewardOf);
                });
          });
        })
        .Catch(LogAndPass());
  });
}

Promise<Controller::Reward> AchievementsController::SetUserValueAndClaimMultiple(const Values& values) {
  return InTurn<Reward>([values] {
    return PlanFrom(values, std::make_shared<Plan>(), 0).Then([values](const std::shared_ptr<Plan>& plan) {
      return ShopController::GetCatalogue().Then([values, plan](const ShopController::Catalogue& shop) {
        Tell("/achievements/send/claim/multiple", DataField(values), true)
            .Then([values](const JSONObject& data) { return TakeMultipleAnswer(values, data); })
            .Catch(Unheard("/achievements/send/claim/multiple"));
        return ShopController::UnlockMultipleShopProductSequential(shop, Carry(*plan), CURRENCY::NONE)
            .Then(RewardOf);
      });
    });
  });
}

Promise<Controller::Prizes> AchievementsController::GetAchievementPrizesSequential(const Values& values,
                                                                                   const Prizes& prizes,
                                                                                   std::size_t index) {
  return PlanFrom(values, std::make_shared<Plan>(), index).Then([prizes](const std::shared_ptr<Plan>& plan) {
    Prizes all = prizes;
    for (const Step& step : *plan) {
      for (const auto& threshold : step.due) all.push_back(threshold->Prize);
    }
    return all;
  });
}

}  // namespace Velkor::Services::MetaGame::Achievements

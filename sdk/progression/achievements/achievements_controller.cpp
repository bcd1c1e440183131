/*
 * Runs value changes and claims on achievements as promise chains, queued one behind the other
 * through a tail kept per engine. An operation looks its record up in the catalogue, finds the
 * thresholds that the new value crosses and asks the shop about their prizes. The claiming
 * operations do all of this before they write a value or spend a ticket, so that a failed lookup
 * leaves the records as they were. The shop then grants the prizes, and its answer becomes the
 * reward. What the backend replies is handled by separate chains, whose failures are logged and do
 * not reach the caller.
 */
#include "sdk/progression/achievements/achievements_controller.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/engine.h"
#include "foundation/core/hullan_log.h"
#include "sdk/core/account/account.h"
#include "sdk/core/request/request_handler.h"
#include "sdk/progression/achievements/backend_answers.h"
#include "sdk/shop/shop_controller.h"

namespace Velkor::Services::MetaGame::Achievements {
namespace {

using Controller = AchievementsController;
using engine::Error;
using foundation::HullanLog;
using foundation::LogSource;
using Model::Achievement;
using Model::AchievementReward;
using Model::AchievementsCatalogue;
using Shop::ShopController;
using Thresholds = Achievement::ThresholdList;
using namespace BackendAnswers;

void Log(const std::string& line) { HullanLog::Log(LogSource::Achievements, line); }

/// The operations that move values or claim wait for those called before them.
struct Turns {
  // Settles when the operation queued last has ended; it starts out resolved, so the first
  // operation has nothing to wait for.
  Promise<> tail = Promise<>::Resolved();
};

// Hangs the operation on the tail, then makes the operation's end the new tail. With A and B
// called in that order, B's function starts once A's promise has settled, failed or not. An
// operation must not wait for another InTurn call made inside itself: the inner one would queue
// behind the outer one, and neither could finish.
template <class T>
Promise<T> InTurn(std::function<Promise<T>()> operation) {
  Promise<>& tail = engine::PerEngine<Turns>().tail;
  const Promise<T> result = tail.Then(std::move(operation));
  // Both outcomes leave the tail resolved. Were the error kept here, the next operation would be
  // skipped, and so would those after it. The caller still gets the error through `result`.
  tail = result.Then([] {}, [](const Error&) {});
  return result;
}

// Reads the local profile when called, which is after the grant for the operations below, so the
// reward shows the profile of that moment.
Controller::Reward RewardOf(const RecordList<Shop::ShopProduct>& products) {
  return std::make_shared<AchievementReward>(products, sdk::Account::GetMyLocalProfile());
}

/// Takes the tickets of the thresholds, and answers their prizes in order.
Controller::Prizes Claim(const Thresholds& due) {
  Controller::Prizes prizes;
  for (const auto& threshold : due) {
    threshold->ClearActionToken();
    // No null prize can reach the shop from here, because `due` comes out of GrantableAmong, which
    // drops thresholds without one.
    prizes.push_back(threshold->Prize);
  }
  return prizes;
}

/// One achievement of a multiple claim, checked before anything changes.
struct Step {
  Controller::AchievementRecord achievement;
  int value;
  // The crossed thresholds whose prizes the shop lets in, worked out while the achievement still
  // has its old value.
  Thresholds due;
};
using Plan = std::vector<Step>;

// Handles the entry at `index`, then calls itself for the next one, so lookups run one at a time
// and steps land in the order of `values`. A rejection anywhere ends the walk, and the plan is
// then handed to nobody. An index at or past the end answers the plan as it is.
Promise<std::shared_ptr<Plan>> PlanFrom(const Controller::Values& values, std::shared_ptr<Plan> plan,
                                        std::size_t index) {
  if (index >= values.size()) return Promise<std::shared_ptr<Plan>>::Resolved(plan);
  // These names refer into the caller's map, which may be gone when the callbacks run; what they
  // need later is captured by copy.
  const auto& [id, value] = *(values.begin() + static_cast<std::ptrdiff_t>(index));
  return Controller::GetOne(id).Then(
      [values, plan, index, value](const Controller::AchievementRecord& achievement) {
        // UserValue is read and left alone, which lets GetAchievementPrizesSequential use the same
        // walk to preview prizes.
        const Thresholds crossed = achievement->CrossedThresholds(achievement->UserValue, value, false);
        return Achievement::GrantableAmong(crossed).Then(
            [values, plan, index, value, achievement](const Thresholds& due) {
              plan->push_back({achievement, value, due});
              return PlanFrom(values, plan, index + 1);
            });
      });
}

// Waits for nothing between steps, so all values are written and all tickets taken by the time it
// returns. The prizes come out joined, in the order of the steps and, within a step, of its
// thresholds.
Controller::Prizes Carry(const Plan& plan) {
  Controller::Prizes prizes;
  for (const Step& step : plan) {
    step.achievement->UserValue = step.value;
    // Saved before the test below, because a step that earns nothing must still keep its new
    // value.
    step.achievement->Save(false);
    if (step.due.empty()) {
      Log("No reward for achievement " + step.achievement->Name);
      continue;
    }
    std::ranges::move(Claim(step.due), std::back_inserter(prizes));
    // A second save, for the tickets that Claim has just cleared.
    step.achievement->Save(false);
  }
  return prizes;
}

// Logs the error and throws it on, so that the caller's promise still fails. The declared Reward
// is there only so that the handler fits the chain it is attached to.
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
    // The second look passes true, which rules out a third: an unknown id costs one ordinary read
    // and one fresh read, then rejects.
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
      // The value moves at once, and the promise answers whether any newly crossed threshold has a
      // prize that may be added. The record is saved after that answer.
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
      // Holds one check for each id that was found, so it can be shorter than `values` and its
      // positions do not match theirs.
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
        // True as soon as one achievement has something due; an empty list gives false.
        return std::ranges::find(due, true) != due.end();
      });
    });
  });
}

Promise<Controller::Reward> AchievementsController::ClaimReward(const std::string& achievementId,
                                                                CURRENCY compensationCurrency) {
  return InTurn<Reward>([achievementId, compensationCurrency] {
    return GetOne(achievementId).Then([compensationCurrency](const AchievementRecord& achievement) {
      // Picks by position in the list, not by size of prize. With tickets on the first and third
      // thresholds, this claim takes the first and the next claim the third.
      const auto ticketed = std::ranges::find_if(achievement->Thresholds, [](const auto& threshold) {
        return !threshold->ActionId.empty() && threshold->HasActionToken();
      });
      if (ticketed == achievement->Thresholds.end() || !(*ticketed)->Prize) {
        // A ticket that brings nothing is spent all the same, so that it does not stand before the others.
        if (ticketed != achievement->Thresholds.end()) {
          (*ticketed)->ClearActionToken();
          achievement->Save(false);
        }
        Log("No reward available");
        return Promise<Reward>::Rejected(Error("No reward available"));
      }
      const Achievement::Threshold threshold = *ticketed;
      // The shop is at hand before the ticket is taken, so that taking it and granting land in one frame.
      return ShopController::GetCatalogue().Then(
          [achievement, threshold, compensationCurrency](const ShopController::Catalogue& shop) {
            // Copied before the clear, since the request and the give-back further down both need
            // it.
            const std::string token = threshold->ActionToken;
            threshold->ClearActionToken();
            // Saved before the grant starts, so that the stored record already shows the ticket as
            // spent while the shop works.
            achievement->Save(false);
            Tell("/achievements/claim", {{"action_id", threshold->ActionId}, {"action_token", token}}, true)
                .Then(TakeProductsAndProfile)
                .Catch(Unheard("/achievements/claim"));
            // The grant rests on the local ticket and does not wait for the backend's answer to
            // the claim.
            return shop->AddProductQuantity(*threshold->Prize, true, compensationCurrency, false)
                .Then([](const ShopController::Product& product) { return RewardOf({product}); })
                .Catch([achievement, threshold, token](const Error& error) -> Reward {
                  // Puts the same ticket back on the threshold, so that a later claim can find it,
                  // then lets the caller see the shop's error.
                  threshold->RegisterActionToken(threshold->ActionId, token);
                  achievement->Save(false);
                  error.Throw();
                });
          });
    });
  });
}

// An unknown id, a prize that the shop lacks and a failed catalogue read all reject before
// UserValue is written. Keep new steps that can fail above that line.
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
                  // From here on the value stands. When nothing is due the promise is still
                  // rejected, but the new value has been saved and sent.
                  achievement->UserValue = value;
                  achievement->Save(false);
                  // Sends the resulting total rather than the step: at 7, an increment of 5 sends
                  // 12.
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

// The plan is complete and the shop at hand before Carry writes anything, so a third id that fails
// leaves the first two untouched. Unlike the single claim, an achievement with nothing due does
// not reject; it only adds no prize.
Promise<Controller::Reward> AchievementsController::SetUserValueAndClaimMultiple(const Values& values) {
  return InTurn<Reward>([values] {
    return PlanFrom(values, std::make_shared<Plan>(), 0).Then([values](const std::shared_ptr<Plan>& plan) {
      return ShopController::GetCatalogue().Then([values, plan](const ShopController::Catalogue& shop) {
        Tell("/achievements/send/claim/multiple", DataField(values), true)
            .Then([values](const JSONObject& data) { return TakeMultipleAnswer(values, data); })
            .Catch(Unheard("/achievements/send/claim/multiple"));
        // Carry runs while the arguments are built, so every record is changed and saved before
        // the shop starts on the first prize.
        return ShopController::UnlockMultipleShopProductSequential(shop, Carry(*plan), CURRENCY::NONE)
            .Then(RewardOf);
      });
    });
  });
}

// Stays outside the queue, so it reads the records as they are even while a queued operation is
// under way. Entries before `index` are left out: with 1, the first id brings nothing.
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

/*
 * Hands out one claimable reward per calendar day and grants it through the shop. Get checks in
 * and then loads the list; Checkin compares today with the profile's last check-in, then either
 * puts a ticket on today's reward or marks the series as waiting for a restore. Claims take
 * tickets off the rewards before asking for the grant. Restore shifts the profile's dates, Reset
 * clears them, and both finish with another check-in. The profile dates, the cached list and the
 * cached check-in response together describe one state, so they have to be kept in step.
 */
#include "sdk/progression/daily_rewards/daily_reward_controller.h"

#include <optional>

#include "engine/core/engine.h"
#include "foundation/core/hullan_log.h"
#include "sdk/core/account/account.h"
#include "sdk/core/application/application_controller.h"
#include "sdk/core/loader/data_loader.h"
#include "sdk/progression/daily_rewards/daily_reward_config.h"
#include "sdk/progression/daily_rewards/daily_reward_days.h"
#include "sdk/shop/money/money_controller.h"
#include "sdk/shop/shop_controller.h"

namespace Velkor::Services::MetaGame::DailyRewards {
namespace {

using Controller = DailyRewardController;
using STATE = Model::DailyRewardProduct::STATE;
using Profile = sdk::Account::Profile;
using Shop::CURRENCY;

constexpr const char* kNotClaimable = "Daily reward is not claimable";
constexpr const char* kNoTicketHolder = "No DailyRewardProduct was found with this action token";

Profile Me() { return sdk::Account::GetMyLocalProfile(); }

/// Where today falls in the series. A clock set back before the series began gives a position outside it.
int SeriesIndex(const sdk::SelfUser& profile, int size) {
  if (IsNever(profile.LastCheckin) || size <= 0) return 0;
  // The remainder wraps a long series: begun on the 1st with 7 rewards, the 10th gives 9 % 7 = 2.
  // It keeps the sign of the day count, so three days before the start gives -3, which Checkin and
  // GetActive test for.
  return DaysBetween(Today(), profile.DailyRewardStrikeStart) % size;
}

// States follow from the dates. With 7 rewards, a start on the 1st, a last check-in on the 3rd and
// today the 5th, last is 2 and gap is 2: without tickets, positions 0 to 2 are claimed, 3 is
// missed and 4 to 6 are unavailable.
void ComputeStates(const Controller::Rewards& rewards, const sdk::SelfUser& profile) {
  const int size = static_cast<int>(rewards.size());
  if (size == 0) return;
  // Has to be tested before last is used: with both dates at the minimum, last is 0 and the first
  // reward would count as claimed.
  const bool never = IsNever(profile.LastCheckin);
  const int last = DaysBetween(profile.LastCheckin, profile.DailyRewardStrikeStart) % size;
  const int gap = DaysBetween(Today(), profile.LastCheckin);
  for (int k = 0; k < size; ++k) {
    auto& reward = *rewards[static_cast<std::size_t>(k)];
    // The ticket is tested first because today's reward also satisfies k <= last after its
    // check-in; it would read as claimed, and Claim would refuse it.
    if (reward.IsClaimable()) {
      reward.SetState(STATE::CLAIMABLE);
    } else if (never) {
      // Before the first check-in nothing has been claimed or missed.
      reward.SetState(STATE::UNAVAILABLE);
    } else if (k <= last) {
      reward.SetState(STATE::CLAIMED);
    } else if (gap >= 1 && k == last + 1) {
      reward.SetState(STATE::MISSED);
    } else {
      reward.SetState(STATE::UNAVAILABLE);
    }
  }
}

/// The list's load on its way. Reads made before it has answered share it: each load of the file makes a list
/// of its own, and the one cached last would drop the tickets that a check-in gave the other.
struct ListLoad {
  std::optional<Promise<Controller::Rewards>> pending;
};

void CacheRewards(const Controller::Rewards& rewards) {
  DataCache::CacheList(Controller::CACHE_KEY, rewards, 3, TIME_UNIT::Hours);
}

void CacheResponse(const std::shared_ptr<Controller::DailyRewardCheckinResponse>& response) {
  DataCache::CacheOne(Controller::CHECK_IN_CACHE_KEY, response);
}

/// The tickets that a claim has taken, to give back when its grant fails.
struct Taken {
  std::vector<std::pair<std::shared_ptr<Controller::DailyRewardProduct>, Controller::Ticket>> tickets;

  void Take(const std::shared_ptr<Controller::DailyRewardProduct>& reward) {
    // The ticket is recorded before ConsumeActionToken drops it; GiveBack could not restore it
    // otherwise.
    tickets.emplace_back(reward, reward->ActionToken);
    reward->ConsumeActionToken();
  }
  void GiveBack(const Controller::Rewards& rewards) const {
    for (const auto& [reward, ticket] : tickets) reward->CreateActionToken(ticket);
    CacheRewards(rewards);
  }
};

/// The restore on its way, for the next to wait for.
struct RestoreUnderWay {
  std::optional<Promise<Controller::Ticket>> last;
};

Promise<Controller::Ticket> RestoreNow(CURRENCY currencyRestoreType) {
  using Ticket = Controller::Ticket;
  // Checked when the restore runs, not when it was asked for, so one that waited in Restore sees
  // what the earlier one left behind.
  if (!Controller::ShouldRestore())
    return Promise<Ticket>::Rejected(engine::Error("Should not restore daily rewards"));
  return ApplicationController::GetSelectedApplication(false).Then(
      [currencyRestoreType](const ApplicationController::Record& application) {
        // The refusals come before Pay, so a missing or negative price takes nothing from the
        // player; a price of zero passes.
        if (currencyRestoreType == CURRENCY::IAP) throw std::runtime_error("DK_IAP is not actived");
        const auto config = Model::DailyRewardConfig::Of(*application);
        const auto price = config ? config->GetRestorePrice(currencyRestoreType) : nullptr;
        const std::string key = Model::DailyRewardConfig::PriceKey(currencyRestoreType);
        if (!price) throw std::runtime_error("No restore price for " + key);
        if (price->Price < 0) throw std::runtime_error("The restore price for " + key + " is negative");
        return Money::MoneyController::Pay(currencyRestoreType, price->Price,
                                           Money::TransactionSource::PAYMENT)
            .Then([] { return Controller::RestoreProcessAfterPay(); })
            .Then([] { return Ticket(); });
      });
}

/// What a reset does once it knows that it may: `response` is the check-in result that allowed it.
Promise<std::shared_ptr<Controller::DailyRewardResetResponse>> ResetFrom(
    const std::shared_ptr<Controller::DailyRewardCheckinResponse>& response) {
  using Result = std::shared_ptr<Controller::DailyRewardResetResponse>;
  if (!response->ShouldRestore)
    return Promise<Result>::Rejected(engine::Error("Should not reset daily rewards"));
  // Tickets still held are granted before the dates go, and a failed grant stops the reset there.
  // Passing true keeps ClaimAll from calling CheckIfBeginNewSerie, which could lead back here.
  return Controller::ClaimAll(true)
      .Then([response] {
        const Profile profile = Me();
        // With a last check-in of today left in place, the Checkin below would return at once. The
        // minimum date makes it treat the player as new, so it takes position 0 and sets the start
        // to today.
        profile->SetDailyRewardStrikeStart(sdk::kMinimumDate);
        profile->SetLastCheckIn(sdk::kMinimumDate);
        profile->Save();
        response->SetShouldRestore(false);
        CacheResponse(response);
        return Controller::Checkin(false);
      })
      .Then([] { return Result(); });
}

}  // namespace

Promise<Controller::Rewards> DailyRewardController::GetList(bool forceReset, bool /*needSDKInitialized*/) {
  // A player's forced read answers from the cache all the same, so it may share a load too.
  auto& pending = engine::PerEngine<ListLoad>().pending;
  if (pending && pending->pending()) return *pending;
  return pending.emplace(DataLoader::GetList<DailyRewardProduct>({.route = "/daily_reward/get",
                                                                  .dataKey = "daily_reward",
                                                                  .cacheKey = CACHE_KEY,
                                                                  .pathInStreamingAssets = FILE_PATH,
                                                                  .forceReset = forceReset,
                                                                  .needSDKInitialized = false})
                             .Then([](const Rewards& rewards) {
                               // States are worked out again after each load, since those read
                               // from the cache or the file may belong to an earlier day.
                               ComputeStates(rewards, *Me());
                               CacheRewards(rewards);
                               return rewards;
                             }));
}

Promise<Controller::Rewards> DailyRewardController::Get(bool forceReset, bool /*needSDKInitialized*/) {
  // Both outcomes of the check-in become an empty success, so the list loads even after a failure.
  // The load comes last so that its states reflect the dates the check-in has just set.
  return Checkin(false).Then([](bool) {}, [](const engine::Error&) {}).Then([forceReset] {
    return GetList(forceReset);
  });
}

Promise<bool> DailyRewardController::Checkin(bool /*needSDKInitialized*/) {
  // Taken once, so a load that runs past midnight still checks in for the day it began.
  const sdk::DateTime today = Today();
  // A clock set back lands here too, and checks nobody in.
  if (!IsNever(Me()->LastCheckin) && DateOf(Me()->LastCheckin) >= today)
    return Promise<bool>::Resolved(false);
  return GetList(false).Then([today](const Rewards& rewards) {
    if (rewards.empty()) return false;
    const Profile profile = Me();
    // Another check-in that waited for the same list may have been first.
    if (!IsNever(profile->LastCheckin) && DateOf(profile->LastCheckin) >= today) return false;
    const int index = SeriesIndex(*profile, static_cast<int>(rewards.size()));
    if (index < 0) return false;
    const auto& reward = rewards[static_cast<std::size_t>(index)];
    const auto ticket = std::make_shared<sdk::ActionToken>(
        "daily_reward", JSONObject{{"reward_key", index}, {"reward", reward->Product->ToJSON()}});
    const auto response = GetCheckinResponse();
    // An unclaimed last reward blocks the check-in and leaves the dates alone, so the series
    // cannot wrap round to position 0 before that ticket is taken.
    if (rewards.back()->IsClaimable()) {
      response->SetShouldClaim(true);
      CacheResponse(response);
      return false;
    }
    const bool never = IsNever(profile->LastCheckin);
    // A last check-in on the 4th goes on when today is the 5th (1 day) and is broken on the 6th (2
    // days). Today itself has been ruled out above.
    if (never || DaysBetween(today, profile->LastCheckin) <= 1) {
      // Position 0 comes on the first check-in and when the series wraps: begun on the 1st with 7
      // rewards, the 8th gives 7 % 7 = 0 and becomes the new start.
      if (index == 0) profile->SetDailyRewardStrikeStart(today);
      profile->SetLastCheckIn(today);
      // A series that goes on is not broken, whatever an attempt under a clock set ahead found.
      response->SetShouldRestore(false);
      response->CreateActionToken(ticket);
      reward->CreateActionToken(ticket);
      if (rewards.back()->IsClaimable()) response->SetShouldClaim(true);
      // One frame holds all three, so a run that stops here keeps all or none of them.
      CacheResponse(response);
      CacheRewards(rewards);
      profile->Save();
      return false;
    }
    // The dates stay untouched, because RestoreProcessAfterPay counts the missed days from them.
    response->SetShouldRestore(true);
    CacheResponse(response);
    return false;
  });
}

Promise<int> DailyRewardController::GetUserNbConsecutiveDays() {
  const Profile profile = Me();
  return Promise<int>::Resolved(DaysBetween(profile->LastCheckin, profile->DailyRewardStrikeStart));
}

Promise<int> DailyRewardController::GetCurrentIndexNoCheckIn() {
  return GetList(false).Then(
      [](const Rewards& rewards) { return SeriesIndex(*Me(), static_cast<int>(rewards.size())); });
}

Promise<int> DailyRewardController::GetCurrentIndex() {
  return Get(false, true).Then([](const Rewards& rewards) {
    return SeriesIndex(*Me(), static_cast<int>(rewards.size()));
  });
}

Promise<std::shared_ptr<Controller::DailyRewardProduct>> DailyRewardController::GetActive() {
  return Get(false, true).Then([](const Rewards& rewards) {
    return GetCurrentIndex().Then([rewards](int index) {
      // An empty series gives index 0 and size 0, so the upper test catches it.
      if (index < 0 || index >= static_cast<int>(rewards.size())) {
        throw std::out_of_range(fmt::format("There is no daily reward at position {}", index));
      }
      return rewards[static_cast<std::size_t>(index)];
    });
  });
}

// A caller that changes the result must pass it to CacheResponse, or a change to a new one is
// lost.
std::shared_ptr<Controller::DailyRewardCheckinResponse> DailyRewardController::GetCheckinResponse() {
  auto response = DataCache::GetOne<DailyRewardCheckinResponse>(CHECK_IN_CACHE_KEY);
  return response ? response : std::make_shared<DailyRewardCheckinResponse>();
}

Promise<bool> DailyRewardController::NeedToClaim() {
  return Get(false, true).Then([](const Rewards& rewards) {
    return std::ranges::any_of(rewards, &DailyRewardProduct::IsClaimable);
  });
}

Promise<Controller::Product> DailyRewardController::Claim(
    const std::shared_ptr<DailyRewardProduct>& dailyRewardProduct) {
  // The ticket is tested beside the state because a new product starts as CLAIMABLE without one.
  if (!dailyRewardProduct || dailyRewardProduct->State != STATE::CLAIMABLE ||
      !dailyRewardProduct->ActionToken) {
    return Promise<Product>::Rejected(engine::Error(kNotClaimable));
  }
  return Claim(*dailyRewardProduct->ActionToken);
}

Promise<Controller::Product> DailyRewardController::Claim(const sdk::ActionToken& actionToken) {
  // The token is copied into the callback, since the reference need not outlive the wait for Get.
  return Get(false, true).Then([token = actionToken.action_token](const Rewards& rewards) {
    Taken taken;
    std::shared_ptr<Shop::ShopProductRef> granted;
    for (const auto& reward : rewards) {
      // The match is by token in the loaded list, so a reward object from an earlier list can
      // still be claimed. The loop does not stop at a match: each holder of the token loses it.
      if (!reward->ActionToken || reward->ActionToken->action_token != token) continue;
      taken.Take(reward);
      granted = reward->Product;
    }
    if (!granted) {
      foundation::HullanLog::LogWarning(kNoTicketHolder);
      return Promise<Product>::Rejected(engine::Error(kNoTicketHolder));
    }
    return Shop::ShopController::UnlockShopProduct(granted->CategoryId, granted->ProductId, granted->Quantity,
                                                   CURRENCY::NONE)
        .Then(
            [rewards](const auto&) {
              const auto response = GetCheckinResponse();
              response->ConsumeActionToken();
              CacheResponse(response);
              CacheRewards(rewards);
              return Promise<Product>::Resolved(nullptr);
            },
            [rewards, taken](const engine::Error& error) {
              taken.GiveBack(rewards);
              return Promise<Product>::Rejected(error);
            });
  });
}

Promise<RecordList<Shop::ShopProduct>> DailyRewardController::ClaimAll(bool wantToReset) {
  using Products = RecordList<Shop::ShopProduct>;
  return Get(false, true).Then([wantToReset](const Rewards& rewards) {
    Taken taken;
    RecordList<Shop::ShopProductRef> references;
    for (const auto& reward : rewards) {
      if (!reward->IsClaimable()) continue;
      references.push_back(reward->Product);
      taken.Take(reward);
    }
    return Shop::ShopController::UnlockMultipleShopProducts(references, CURRENCY::NONE)
        .Then(
            [rewards, wantToReset](const Products& products) {
              const auto response = GetCheckinResponse();
              response->ConsumeActionToken();
              CacheResponse(response);
              CacheRewards(rewards);
              if (wantToReset) return Promise<Products>::Resolved(products);
              return CheckIfBeginNewSerie().Then([products] { return products; });
            },
            [rewards, taken](const engine::Error& error) {
              taken.GiveBack(rewards);
              return Promise<Products>::Rejected(error);
            });
  });
}

Promise<bool> DailyRewardController::CheckIfBeginNewSerie() {
  const sdk::DateTime startBefore = Me()->DailyRewardStrikeStart;
  return Get(false, true).Then([startBefore](const Rewards& rewards) {
    const Profile profile = Me();
    // The check-in of that `Get` may have begun the new series itself, with reward 1 handed out.
    if (profile->DailyRewardStrikeStart != startBefore) return Promise<bool>::Resolved(true);
    if (rewards.empty()) return Promise<bool>::Resolved(false);
    // With 7 rewards begun on the 1st, the 7th gives 6 and the series goes on; the 8th gives 7 and
    // it has run out.
    const int days = DaysBetween(Today(), profile->DailyRewardStrikeStart);
    if (days < static_cast<int>(rewards.size())) return Promise<bool>::Resolved(false);
    const auto response = GetCheckinResponse();
    // Set in memory only, so that ResetFrom accepts a series that has run out; this is why
    // ResetFrom takes the response as an argument instead of fetching it.
    response->SetShouldRestore(true);
    return ResetFrom(response).Then([] { return true; });
  });
}

Promise<Controller::Ticket> DailyRewardController::Restore(CURRENCY currencyRestoreType) {
  // Restores run one after the other: a second tap while the first pays finds the series mended, and pays
  // nothing.
  auto& last = engine::PerEngine<RestoreUnderWay>().last;
  if (!last || !last->pending()) return last.emplace(RestoreNow(currencyRestoreType));
  // Both outcomes count as done, so a failed restore does not fail the one waiting behind it.
  const auto after = last->Then([](const Ticket&) {}, [](const engine::Error&) {});
  return last.emplace(after.Then([currencyRestoreType] { return RestoreNow(currencyRestoreType); }));
}

// Moves both dates forward over the gap. Begun on the 1st, last checked in on the 3rd, today the
// 6th: consecutive is 2, resumed is the 4th and missed is 2, so the start becomes the 3rd and the
// last check-in the 5th. The final Checkin then sees a gap of one day and position 6 - 3 = 3, the
// one after the last reward handed out.
Promise<> DailyRewardController::RestoreProcessAfterPay() {
  const Profile profile = Me();
  const sdk::DateTime today = Today();
  const int consecutive = DaysBetween(profile->LastCheckin, profile->DailyRewardStrikeStart);
  const sdk::DateTime resumed = DateOf(profile->DailyRewardStrikeStart) + std::chrono::days(consecutive + 1);
  const int missed = DaysBetween(today, resumed);
  profile->SetDailyRewardStrikeStart(DateOf(profile->DailyRewardStrikeStart) + std::chrono::days(missed));
  profile->SetLastCheckIn(today - std::chrono::days(1));
  profile->Save();
  const auto response = GetCheckinResponse();
  response->SetShouldRestore(false);
  CacheResponse(response);
  return Checkin(false).Then([](bool) {});
}

Promise<std::shared_ptr<Controller::DailyRewardResetResponse>> DailyRewardController::Reset() {
  // Without a stored response, the new one has ShouldRestore false and the reset is refused.
  return ResetFrom(GetCheckinResponse());
}

}  // namespace Velkor::Services::MetaGame::DailyRewards

#pragma once

#include <memory>

#include "sdk/core/money/currency.h"
#include "sdk/progression/daily_rewards/daily_reward_checkin_response.h"
#include "sdk/progression/daily_rewards/daily_reward_product.h"
#include "sdk/progression/daily_rewards/daily_reward_reset_response.h"

namespace Velkor::Services::MetaGame::DailyRewards {

/// The player's series of daily rewards. A check-in on each calendar day makes the next reward claimable; a
/// claim grants it through the shop. A missed day breaks the series until it is paid for (`Restore`) or begun
/// again (`Reset`). Everything is decided on the device, from two dates of the profile and two cache entries.
///
///     DailyRewardController::Get().Then([](const auto& rewards) { Show(rewards); }).Done();
///     DailyRewardController::Claim(rewards.front()).Done();
///
/// "Today" is the device's wall-clock date, and days are counted between dates, whatever the time of day.
class DailyRewardController {
 public:
  using DailyRewardProduct = Model::DailyRewardProduct;
  using DailyRewardCheckinResponse = Model::DailyRewardCheckinResponse;
  using DailyRewardResetResponse = Model::DailyRewardResetResponse;
  using Rewards = RecordList<DailyRewardProduct>;
  using Product = std::shared_ptr<Shop::ShopProduct>;
  using Ticket = std::shared_ptr<sdk::ActionToken>;

  static constexpr const char* CACHE_KEY = "DAILY_REWARD";
  static constexpr const char* CHECK_IN_CACHE_KEY = "DAILY_REWARD_CHECK_IN";
  static constexpr const char* FILE_PATH = "daily_rewards.json";

  /// Checks in, then loads the list. A failed check-in counts as none.
  static Promise<Rewards> Get(bool forceReset = false, bool needSDKInitialized = true);
  /// Always answers false: the outcome is in the list and in `GetCheckinResponse`.
  static Promise<bool> Checkin(bool needSDKInitialized = true);
  /// The list with its states, without a check-in. Reads made while it loads share that load.
  static Promise<Rewards> GetList(bool forceReset = false, bool needSDKInitialized = true);

  static Promise<int> GetUserNbConsecutiveDays();
  /// The position in the series of today's reward, after a check-in.
  static Promise<int> GetCurrentIndex();
  static Promise<int> GetCurrentIndexNoCheckIn();
  /// Rejects when today has none: for an empty series, or a clock set back before the series began.
  static Promise<std::shared_ptr<DailyRewardProduct>> GetActive();

  /// The stored one, or a new one that is not stored.
  static std::shared_ptr<DailyRewardCheckinResponse> GetCheckinResponse();
  static bool ShouldRestore() { return GetCheckinResponse()->ShouldRestore; }
  static bool ShouldClaim() { return GetCheckinResponse()->ShouldClaim; }
  static Promise<bool> NeedToClaim();

  // A claim takes its tickets at once, so that no second claim can use them, and gives them back when the
  // grant fails. Claims answer no product.
  static Promise<Product> Claim(const std::shared_ptr<DailyRewardProduct>& dailyRewardProduct);
  static Promise<Product> Claim(const sdk::ActionToken& actionToken);
  /// Without `wantToReset`, a series that has run out begins again once everything is granted.
  static Promise<RecordList<Shop::ShopProduct>> ClaimAll(bool wantToReset = false);
  /// True when the series had run out and has begun again.
  static Promise<bool> CheckIfBeginNewSerie();

  /// Pays the configured price and mends the series, as if no day had been missed. Answers no ticket. One
  /// made while another is under way waits for it, and is refused when that one has mended the series.
  static Promise<Ticket> Restore(Shop::CURRENCY currencyRestoreType);
  static Promise<> RestoreProcessAfterPay();
  /// Grants what is pending and begins a broken series again. Answers no record.
  static Promise<std::shared_ptr<DailyRewardResetResponse>> Reset();
};

}  // namespace Velkor::Services::MetaGame::DailyRewards

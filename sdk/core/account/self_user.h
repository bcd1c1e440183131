#pragma once

#include <string>
#include <vector>

#include "sdk/core/account/date_text.h"
#include "sdk/core/account/user.h"
#include "sdk/core/money/wallet.h"

namespace sdk {

/// The local player's own profile. `Account::GetMyLocalProfile` has the one that counts.
class SelfUser final : public User {
 public:
  using CURRENCY = Velkor::Services::MetaGame::Shop::CURRENCY;
  using Wallet = Velkor::Services::MetaGame::Money::Wallet;
  using WalletView = Velkor::Services::MetaGame::Money::WalletView;

  SelfUser() = default;
  explicit SelfUser(std::string id) { Id = std::move(id); }
  explicit SelfUser(const JSONObject& json) { Init(json); }

  int NbFriends = 0;
  bool IsAnonymous = false;
  std::vector<Wallet> Wallets{Wallet(CURRENCY::COINS), Wallet(CURRENCY::PREMIUM), Wallet(CURRENCY::SOFT)};
  std::string Language;
  bool HardLanguage = false;
  int NotificationUnseen = 0;
  DateTime DailyRewardStrikeStart = kMinimumDate;
  DateTime LastCheckin = kMinimumDate;
  int MaxStrike = 0;

  DateTime SetDailyRewardStrikeStart(DateTime newDate) { return DailyRewardStrikeStart = newDate; }
  DateTime SetLastCheckIn(DateTime newDate) { return LastCheckin = newDate; }
  /// Throws for a currency that has none.
  Wallet& WalletOf(CURRENCY currency);
  const Wallet& WalletOf(CURRENCY currency) const;

  // The wallets' operations save the profile when they change it, and throw, changing nothing, for a
  // currency without a wallet.
  /// Answers the new balance. Throws, changing nothing, when it would be below zero.
  int AddToWallet(CURRENCY currency, std::int64_t amount);
  int SetWalletBalance(CURRENCY currency, int amount);
  WalletView GetWallet(CURRENCY currency) const { return WalletOf(currency).GetView(); }
  /// In the wallets' order.
  std::vector<WalletView> GetWallets() const;

  using User::Init;
  using User::Update;
  /// A wallet that `json` does not mention keeps its amount.
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
  /// Takes the wallets over too, but not the daily rewards' streak.
  bool Update(const JSONBasedClass& other) override;
};

}  // namespace sdk

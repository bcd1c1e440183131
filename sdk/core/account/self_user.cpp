/*
 * Adds wallets, language and reward dates to the base profile, and carries them through JSON and
 * through merges from another SelfUser. Each wallet is one top-level number in the JSON, keyed by
 * its currency's name, so reading and writing share one key helper. A wallet change looks the
 * wallet up, applies the amount and then saves, so a throw in either of the first two steps leaves
 * the cached profile as it was.
 */
#include "sdk/core/account/self_user.h"

#include <algorithm>

namespace sdk {
namespace {

std::string KeyOf(const SelfUser::Wallet& wallet) {
  return Velkor::Services::MetaGame::Shop::CURRENCY_METHODS::GetString(wallet.Currency);
}

}  // namespace

// The const overload does the search. Casting const away is allowed because this object is not
// const here.
SelfUser::Wallet& SelfUser::WalletOf(CURRENCY currency) {
  return const_cast<Wallet&>(std::as_const(*this).WalletOf(currency));
}

const SelfUser::Wallet& SelfUser::WalletOf(CURRENCY currency) const {
  const auto wallet = std::ranges::find(Wallets, currency, &Wallet::Currency);
  if (wallet == Wallets.end()) throw std::out_of_range("There is no wallet for " + NameOf(currency));
  return *wallet;
}

int SelfUser::AddToWallet(CURRENCY currency, std::int64_t amount) {
  const int balance = WalletOf(currency).AddAmount(amount);
  Save();
  return balance;
}

int SelfUser::SetWalletBalance(CURRENCY currency, int amount) {
  const int balance = WalletOf(currency).SetBalance(amount);
  Save();
  return balance;
}

std::vector<SelfUser::WalletView> SelfUser::GetWallets() const {
  std::vector<WalletView> views;
  for (const Wallet& wallet : Wallets) views.push_back(wallet.GetView());
  return views;
}

void SelfUser::Init(const JSONObject& json) {
  User::Init(json);
  NbFriends = json["friendship_friends"].ToInt();
  IsAnonymous = json["isAnonymous"].ToBool();
  Language = json["language"].ToText();
  HardLanguage = json["hard_language"].ToBool();
  NotificationUnseen = json["not_seen"].ToInt();
  for (Wallet& wallet : Wallets) {
    // Tests the text, not the number, to tell a missing amount from a real zero: "0" empties the
    // wallet, while no text leaves it alone.
    if (const JSONNode amount = json[KeyOf(wallet)]; !amount.ToText().empty()) wallet.Amount = amount.ToInt();
  }
  DailyRewardStrikeStart = ParseDate(json["daily_reward_strike_start"].ToText());
  LastCheckin = ParseDate(json["last_checkin"].ToText());
  MaxStrike = json["max_strike"].ToInt();
}

JSONObject SelfUser::ToJSON() const {
  JSONObject json = User::ToJSON();
  json.Add("friendship_friends", NbFriends);
  json.Add("isAnonymous", IsAnonymous);
  for (const Wallet& wallet : Wallets) json.Add(KeyOf(wallet), wallet.Amount);
  json.Add("language", Language);
  json.Add("hard_language", HardLanguage);
  json.Add("not_seen", NotificationUnseen);
  json.Add("daily_reward_strike_start", DateText(DailyRewardStrikeStart));
  json.Add("last_checkin", DateText(LastCheckin));
  json.Add("max_strike", MaxStrike);
  return json;
}

bool SelfUser::Update(const JSONBasedClass& other) {
  const auto* source = dynamic_cast<const SelfUser*>(&other);
  if (!source) return false;
  // Saving is held back until the wallets are copied too, so that the profile is cached once and
  // complete.
  User::Update(other, false);
  NbFriends = source->NbFriends;
  IsAnonymous = source->IsAnonymous;
  if (!source->Language.empty()) Language = source->Language;
  HardLanguage = source->HardLanguage;
  NotificationUnseen = source->NotificationUnseen;
  for (const Wallet& theirs : source->Wallets) {
    const auto mine = std::ranges::find(Wallets, theirs.Currency, &Wallet::Currency);
    // Matched by currency, not by position. A currency found on one side only is skipped, and a
    // wallet that the source lacks keeps its amount.
    if (mine != Wallets.end()) mine->Amount = theirs.Amount;
  }
  Save();
  return true;
}

}  // namespace sdk

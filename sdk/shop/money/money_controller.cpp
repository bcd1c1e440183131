/*
 * Changes the local profile's wallets first and tells the backend afterwards. `Earn` and `Pay`
 * share `Move`, which checks the amount, credits the profile, announces the result and sends a
 * report without waiting for it. The backend's answer comes back through `TakeBalance` into
 * `SetWalletBalance`, so one movement can be announced twice. The mock calls end after the local
 * change.
 */
#include "sdk/shop/money/money_controller.h"

#include <cmath>
#include <limits>

#include "foundation/core/event_dispatcher.h"
#include "foundation/core/hullan_log.h"
#include "sdk/core/account/account.h"
#include "sdk/core/loader/data_loader.h"
#include "sdk/core/request/encryption.h"

namespace Velkor::Services::MetaGame::Money {
namespace {

using DevTools::Encryption;
using DevTools::Load;
using engine::Error;
using foundation::EventDispatcher;
using foundation::HullanLog;
using Shop::CURRENCY_METHODS;

// Held in 64 bits so that an amount too large for an `int` can be compared before it is narrowed.
constexpr std::int64_t kLargest = std::numeric_limits<int>::max();

void RefuseOutOfRange(std::int64_t amount) {
  if (amount < 0 || amount > kLargest) {
    throw std::out_of_range(fmt::format("An amount of money must be from 0 to {}, not {}", kLargest, amount));
  }
}

WalletView Announced(const WalletView& view) {
  EventDispatcher::Trigger(MoneyController::WalletChangedEvent(view.Currency), view);
  return view;
}

WalletView Credit(CURRENCY currency, std::int64_t amount) {
  const auto profile = sdk::Account::GetMyLocalProfile();
  profile->AddToWallet(currency, amount);
  // The wallet is read again after the change, so listeners get the balance that the profile
  // settled on, which can differ from a plain sum when a limit was met.
  return Announced(profile->GetWallet(currency));
}

/// Only the called currency's own balance counts: another key in the answer is no news of this wallet.
void TakeBalance(CURRENCY currency, const JSONArray& answer) {
  const JSONNode balance = answer[0][CURRENCY_METHODS::GetString(currency)];
  // A missing or non-numeric balance becomes -1 and fails the range test below. A fraction such as
  // 12.5 fails the `floor` test, and so does NaN, being unequal to itself; 120.0 passes.
  const double number = balance.IsNumber() ? balance.ToDouble() : -1;
  if (number < 0 || number > kLargest || std::floor(number) != number) {
    HullanLog::Log(fmt::format("The backend's transaction holds no balance of {}", NameOf(currency)));
    return;
  }
  // Setting a balance sends no report, so an answer does not set off another request.
  MoneyController::SetWalletBalance(currency, static_cast<int>(number));
}

/// Nobody waits for it: a failure only loses the backend's balance, and an unreachable host pools it.
void Report(const std::string& route, CURRENCY currency, std::int64_t amount, TransactionSource cause) {
  // Taken once, because the same value is sent and used to encrypt the amount; two readings of the
  // clock could differ.
  const double timestamp = DataCache::GetTimeStamp();
  // Fits an `int` because `Move` has already refused anything larger. It stays positive for a
  // payment as well, the route telling the direction.
  const int moved = static_cast<int>(amount);
  const Load load{.route = route,
                  .dataKey = "transaction",
                  .parameters = {{"amount", moved},
                                 {"source", static_cast<int>(cause)},
                                 {"timestamp", timestamp},
                                 {"amountKey", Encryption::Encrypt(moved, timestamp)},
                                 {"currency", CURRENCY_METHODS::GetString(currency)}},
                  .poolRequest = true};
  DataLoader::GetInternetArray(load, false)
      .Then([currency](const JSONArray& answer) { TakeBalance(currency, answer); })
      .Catch([route](const Error& error) { HullanLog::Log(route + " was not told: " + error.message()); });
}

Promise<WalletView> Move(const std::string& route, CURRENCY currency, std::int64_t amount,
                         TransactionSource cause) {
  // The captures are references to parameters, so this relies on a resolved promise running its
  // continuation before `Then` returns.
  return Promise<>::Resolved().Then([&] {
    RefuseOutOfRange(amount);
    // Paying 30 credits -30 here while 30 is reported. The credit comes before the report, so a
    // currency refused by the profile is not reported to the backend.
    const WalletView view = Credit(currency, route.ends_with("/pay") ? -amount : amount);
    Report(route, currency, amount, cause);
    return view;
  });
}

}  // namespace

Promise<WalletView> MoneyController::MockEarning(CURRENCY currency, std::int64_t amount) {
  return Promise<>::Resolved().Then([&] { return Credit(currency, amount); });
}

Promise<WalletView> MoneyController::MockPayment(CURRENCY currency, std::int64_t amount) {
  return Promise<>::Resolved().Then([&] {
    // Without this check a payment of -5 would be negated into a credit of 5.
    RefuseOutOfRange(amount);
    return Credit(currency, -amount);
  });
}

Promise<WalletView> MoneyController::Earn(CURRENCY currency, std::int64_t amount, TransactionSource cause) {
  return Move("/money_transaction/earn", currency, amount, cause);
}

Promise<WalletView> MoneyController::Pay(CURRENCY currency, std::int64_t amount, TransactionSource cause) {
  return Move("/money_transaction/pay", currency, amount, cause);
}

Promise<WalletView> MoneyController::SetWalletBalance(CURRENCY currency, int balance) {
  return Promise<>::Resolved().Then([&] {
    RefuseOutOfRange(balance);
    const auto profile = sdk::Account::GetMyLocalProfile();
    profile->SetWalletBalance(currency, balance);
    return Announced(profile->GetWallet(currency));
  });
}

Promise<WalletView> MoneyController::GetWallet(CURRENCY currency) {
  return Promise<>::Resolved().Then([&] { return sdk::Account::GetMyLocalProfile()->GetWallet(currency); });
}

Promise<std::vector<WalletView>> MoneyController::GetWallets() {
  return Promise<std::vector<WalletView>>::Resolved(sdk::Account::GetMyLocalProfile()->GetWallets());
}

std::string MoneyController::WalletChangedEvent(CURRENCY currency) {
  return NameOf(currency) + "WalletChanged";
}

}  // namespace Velkor::Services::MetaGame::Money

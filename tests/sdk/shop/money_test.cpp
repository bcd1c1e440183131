/*
 * Checks that wallet changes apply on the device at once and that, online, they are reported and
 * then corrected by the server's answer. The fixture listens to the wallet events and keeps them
 * as text in `heard`, while the loopback server records the money requests. A change thus shows in
 * three places: the returned view, the event and the stored balance, which a restart brings back.
 * The refusal test requires that a rejected change leave no trace in events or storage.
 */
#include <limits>

#include "foundation/core/event_dispatcher.h"
#include "sdk/core/account/account.h"
#include "sdk/core/account/session.h"
#include "sdk/core/request/encryption.h"
#include "sdk/shop/money/money_controller.h"
#include "tests/sdk/core/backend_test.h"

namespace Velkor::Services::MetaGame::Money {
namespace {

using enum CURRENCY;
using testing::ElementsAre;

// Held in 64 bits, so that tests can go past the largest int without overflow.
constexpr std::int64_t kLargest = std::numeric_limits<int>::max();

class Money : public BackendTest {
 protected:
  Money() { Listen(); }

  /// Every change that the events announced, as "SOFT 70".
  void Listen() {
    // These are the currencies that have a wallet; IAP and NONE are refused below for want of one.
    for (const CURRENCY currency : {COINS, PREMIUM, SOFT}) {
      foundation::EventDispatcher::Listen<WalletView>(
          listener, MoneyController::WalletChangedEvent(currency), [this](const WalletView& view) {
            heard.push_back(NameOf(view.Currency) + ' ' + std::to_string(view.Amount));
          });
    }
  }

  /// Online, signed in as "ada", with every other route answering an empty success.
  void GoOnline() {
    // The order counts: Listen has to register again after the restart, so that the events of the
    // new run reach `heard`.
    Restart(Players::Online);
    Listen();
    sdk::Session::Instance().Init({{"id", "ada"}, {"token", "secret"}});
    AnswerData("*", "{}");
  }
  std::vector<LoopbackServer::Request> MoneyRequests() const {
    std::vector<LoopbackServer::Request> sent;
    for (const auto& request : server.requests()) {
      // Leaves out requests to other routes, so that counts and positions concern money alone.
      if (request.target.find("/money_transaction/") != std::string::npos) sent.push_back(request);
    }
    return sent;
  }

  foundation::ListenerRef listener;
  std::vector<std::string> heard;
};

TEST_F(Money, ChangesAreSavedAndAnnouncedAtOnceAndOutliveARestart) {
  // Hold sets up a balance without being heard: the first event expected below is the payment's.
  Hold(SOFT, 100);
  // The results are read with value() and no await, as the promises are already settled on return:
  // 100 less 30 gives 70 at once.
  const auto paid = MoneyController::Pay(SOFT, 30, TransactionSource::PAYMENT);
  EXPECT_EQ(paid.value(), (WalletView{SOFT, 70}));
  EXPECT_EQ(MoneyController::MockPayment(SOFT, 70).value(), (WalletView{SOFT, 0}));
  EXPECT_EQ(MoneyController::Earn(COINS, 12, TransactionSource::GIFT).value(), (WalletView{COINS, 12}));
  // A mock earning is capped rather than refused: five above the largest int leaves 2147483647. It
  // also takes negative amounts, which lower the balance.
  EXPECT_EQ(MoneyController::MockEarning(PREMIUM, kLargest + 5).value(),
            (WalletView{PREMIUM, int(kLargest)}));
  EXPECT_EQ(MoneyController::MockEarning(PREMIUM, -kLargest).value(), (WalletView{PREMIUM, 0}));
  EXPECT_THAT(heard, ElementsAre("SOFT 70", "SOFT 0", "COINS 12", "PREMIUM 2147483647", "PREMIUM 0"));

  Restart();
  // Wallets come in a fixed order, not in that of the changes above.
  EXPECT_THAT(Await(MoneyController::GetWallets()),
              ElementsAre(WalletView{COINS, 12}, WalletView{PREMIUM, 0}, WalletView{SOFT, 0}));
  EXPECT_EQ(Await(MoneyController::GetWallet(COINS)), (WalletView{COINS, 12}));
}

TEST_F(Money, WhatCannotBeDoneIsRefusedAndChangesNothing) {
  Hold(SOFT, 100);
  const std::string outOfRange = "An amount of money must be from 0 to 2147483647, not ";
  // The calls run while this list is built, all against a balance of 100. Paying 101 fails for
  // lack of money, but paying -5 fails for its range. Earn refuses an amount above the largest
  // int, where MockEarning caps the result, and a mock earning of -101 is judged as a payment.
  const std::vector<std::pair<Promise<WalletView>, std::string>> refusals = {
      {MoneyController::Pay(SOFT, 101, TransactionSource::PAYMENT), "You don't have enough SOFT"},
      {MoneyController::MockEarning(SOFT, -101), "You don't have enough SOFT"},
      {MoneyController::Pay(SOFT, -5, TransactionSource::NONE), outOfRange + "-5"},
      {MoneyController::MockPayment(SOFT, -5), outOfRange + "-5"},
      {MoneyController::Earn(SOFT, -1, TransactionSource::NONE), outOfRange + "-1"},
      {MoneyController::Earn(SOFT, kLargest + 1, TransactionSource::NONE), outOfRange + "2147483648"},
      {MoneyController::SetWalletBalance(SOFT, -1), outOfRange + "-1"},
      {MoneyController::Earn(IAP, 1, TransactionSource::NONE), "There is no wallet for IAP"},
      {MoneyController::Pay(NONE, 1, TransactionSource::NONE), "There is no wallet for NONE"},
      {MoneyController::MockEarning(IAP, 1), "There is no wallet for IAP"},
      {MoneyController::MockPayment(NONE, 1), "There is no wallet for NONE"},
      {MoneyController::SetWalletBalance(IAP, 1), "There is no wallet for IAP"},
      {MoneyController::GetWallet(NONE), "There is no wallet for NONE"}};
  for (const auto& [refusal, why] : refusals) EXPECT_EQ(refusal.error().message(), why);
  EXPECT_TRUE(heard.empty());
  // Reads the balance back from storage, in case a refused change was saved without being
  // announced.
  Restart();
  EXPECT_EQ(Balance(SOFT), 100);
}

TEST_F(Money, ATransactionReadsTheBackendsFormAndWritesOurs) {
  // The two forms differ in their keys: coins_transaction and amout are read, coin_transactions
  // and amount are written. The currency is told by which balance key is present.
  const Transaction read(
      Json(R"({"soft_currency": 10, "coins_transaction": {"amout": 5, "source": 2, "date": 60}})"));
  EXPECT_EQ(read.Currency, SOFT);
  EXPECT_EQ(read.Balance, 10);
  EXPECT_EQ(read.Amount, 5);
  EXPECT_EQ(read.Source, TransactionSource::PAYMENT);
  EXPECT_EQ(read.ToJSON().ToString(),
            R"({"coin_transactions":{"amount":5,"source":2,"date":60},"soft_currency":10})");

  // Coins are looked for first, and a balance of 0 still counts as present. With no balance key at
  // all the currency is PREMIUM.
  EXPECT_EQ(Transaction(Json(R"({"coins": 0, "soft_currency": 3})")).Currency, COINS);
  EXPECT_EQ(Transaction(Json("{}")).Currency, PREMIUM);
  // The date is in local time: 1709553600 plus one hour gives 1709557200. A transaction without a
  // currency writes no balance key.
  host().localOffsetMilliseconds = 3600'000;
  const Transaction made(NONE, 4, TransactionSource::NONE);
  EXPECT_EQ(made.ToJSON().ToString(), R"({"coin_transactions":{"amount":4,"source":0,"date":1709557200}})");
}

TEST_F(Money, OnlineEachMoveIsReportedWithItsProofAndTheAnsweredBalanceWins) {
  GoOnline();
  Hold(SOFT, 100);
  AnswerData("/stage/frelto/money_transaction/pay", R"({"transaction": {"soft_currency": 55}})");
  const double paidAt = DataCache::GetTimeStamp();
  Await(MoneyController::Pay(SOFT, 30, TransactionSource::PAYMENT));
  // The payment first leaves 70, then the answer's 55 replaces it, which is why SOFT is heard
  // twice.
  WaitUntil([&] { return Balance(SOFT) == 55; });
  // This answer carries coins for a premium earning, so it must change neither wallet. The frames
  // run further down give a wrong update time to show.
  AnswerData("/stage/frelto/money_transaction/earn", R"({"transaction": {"coins": 7}})");
  const double earnedAt = DataCache::GetTimeStamp();
  Await(MoneyController::Earn(PREMIUM, 4, TransactionSource::GIFT));
  WaitUntil([&] { return MoneyRequests().size() == 2; });
  RunFrames(3);
  EXPECT_THAT(heard, ElementsAre("SOFT 70", "SOFT 55", "PREMIUM 4"));

  const auto sent = MoneyRequests();
  EXPECT_EQ(sent[0].target, "/stage/frelto/money_transaction/pay");
  EXPECT_EQ(sent[1].target, "/stage/frelto/money_transaction/earn");
  for (const auto& [request, amount, source, currency, at] :
       {std::tuple{sent[0], 30, "2", "soft_currency", paidAt},
        {sent[1], 4, "1", "premium_currency", earnedAt}}) {
    EXPECT_EQ(request.field("amount").value, std::to_string(amount));
    EXPECT_EQ(request.field("source").value, source);
    EXPECT_EQ(request.field("currency").value, currency);
    EXPECT_EQ(request.field("timestamp").value, fmt::format("{:.0f}", at));
    const double timestamp = at;
    // The proof covers the amount and the time noted just before the call, the same two values
    // that the request carries.
    EXPECT_EQ(request.field("amountKey").value, DevTools::Encryption::Encrypt(amount, timestamp));
    EXPECT_EQ(request.field("amountKey").value.size(), 24u);
  }
}

TEST_F(Money, OnlineAnAnswerWithoutTheCurrencysOwnWholeBalanceLeavesTheWallet) {
  GoOnline();
  // In turn: another currency's balance, a text, a fraction, a negative number, one too large for
  // an int, and none at all.
  for (const char* answer : {R"({"coins": 9})", R"({"soft_currency": "9"})", R"({"soft_currency": 9.5})",
                             R"({"soft_currency": -9})", R"({"soft_currency": 1e12})", "{}"}) {
    AnswerData("/stage/frelto/money_transaction/earn", fmt::format(R"({{"transaction": {}}})", answer));
    // Counted before the call, so that the wait is for this round's request and not an earlier
    // one.
    const std::size_t before = MoneyRequests().size();
    Await(MoneyController::Earn(SOFT, 1, TransactionSource::NONE));
    WaitUntil([&] { return MoneyRequests().size() > before; });
    RunFrames(3);
  }
  // Six earnings of 1 from an empty wallet make 6; an answer taken over by mistake would show as a
  // different balance here or as coins below.
  EXPECT_EQ(Balance(SOFT), 6);
  EXPECT_EQ(Balance(COINS), 0);
}

TEST_F(Money, OnlineAMoveThatCannotReachTheHostIsPooledAndKept) {
  // With no backend to reach, the earning still succeeds on the device and its request goes into
  // the pool. The later restart shows that the balance was saved without the server's word.
  RestartWithBackend(false);
  Restart(Players::Online);
  sdk::Session::Instance().Init({{"id", "ada"}, {"token", "secret"}});
  Await(MoneyController::Earn(COINS, 3, TransactionSource::GIFT));
  WaitUntil([] { return DataCache::GetJSONArray("POOLED_REQUESTS").Count() == 1; });
  EXPECT_THAT(DataCache::GetJSONArray("POOLED_REQUESTS").ToString(),
              testing::HasSubstr("/money_transaction/earn"));
  Restart();
  EXPECT_EQ(Balance(COINS), 3);
}

TEST_F(Money, TheShippedEditionOnlyMovesMoneyHere) {
  // The server would answer any request, so an empty list means that none was sent. The ten frames
  // leave time for a late one.
  AnswerData("*", "{}");
  Await(MoneyController::Earn(COINS, 3, TransactionSource::GIFT));
  Await(MoneyController::Pay(COINS, 1, TransactionSource::PAYMENT));
  RunFrames(10);
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(Balance(COINS), 2);
}

}  // namespace
}  // namespace Velkor::Services::MetaGame::Money

/*
 * Converts a movement of money between JSON and a record, counting dates in seconds from a fixed
 * zero point on both sides.
 */
#include "sdk/shop/money/transaction.h"

#include "engine/core/time.h"

namespace Velkor::Services::MetaGame::Money {
namespace {

using namespace std::chrono;
using Shop::CURRENCY_METHODS;

constexpr sdk::DateTime kEpoch{};

}  // namespace

// The local offset is added to the UTC time, so at 10:00 UTC a device two hours ahead dates the
// movement 12:00.
Transaction::Transaction(CURRENCY currency, int amount, TransactionSource source)
    : Currency(currency),
      Amount(amount),
      Source(source),
      Date(kEpoch + milliseconds(engine::Time::utcMilliseconds() + engine::Time::localOffsetMilliseconds())) {
}

void Transaction::Init(const JSONObject& json) {
  // Stops at the first currency accepted; if none is, `Currency` and `Balance` keep their values.
  for (const CURRENCY currency : {CURRENCY::COINS, CURRENCY::PREMIUM, CURRENCY::SOFT}) {
    if (const JSONNode balance = json[CURRENCY_METHODS::GetString(currency)]; balance.ToBool()) {
      Currency = currency;
      Balance = balance.ToInt();
      break;
    }
  }
  const JSONNode movement = json["coins_transaction"];
  Amount = movement["amout"].ToInt();
  Source = static_cast<TransactionSource>(movement["source"].ToInt());
  Date = kEpoch + seconds(movement["date"].ToLong());
}

JSONObject Transaction::ToJSON() const {
  // Keeps fractions when writing, so 1500 milliseconds become 1.5, while reading takes whole
  // seconds.
  const double sinceEpoch = duration<double>(Date - kEpoch).count();
  JSONObject json{
      {"coin_transactions",
       JSONObject{{"amount", Amount}, {"source", static_cast<int>(Source)}, {"date", sinceEpoch}}}};
  // These two have no wallet, hence no balance to write.
  if (Currency != CURRENCY::IAP && Currency != CURRENCY::NONE) {
    json.Add(CURRENCY_METHODS::GetString(Currency), Balance);
  }
  return json;
}

}  // namespace Velkor::Services::MetaGame::Money

#include "sdk/core/money/wallet.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Velkor::Services::MetaGame::Money {

int Wallet::AddAmount(std::int64_t amount) {
  const std::int64_t sum = Amount + amount;
  if (sum < 0) throw std::runtime_error("You don't have enough " + NameOf(Currency));
  return SetBalance(static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
}

}  // namespace Velkor::Services::MetaGame::Money

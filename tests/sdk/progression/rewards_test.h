#pragma once

#include <chrono>
#include <string>

#include "sdk/core/money/currency.h"
#include "tests/sdk/core/backend_test.h"

/// Daily rewards and chests before the loopback server, with a small catalogue of their own: "hats" ("cap"
/// silver, "crown" gold, both held any number of times), "badges" ("star" silver, held once) and "chests".
class RewardsTest : public BackendTest {
 protected:
  RewardsTest();

  /// Sets the device's wall clock to that day of March 2024, with that offset from UTC.
  void At(int day, std::chrono::minutes time, std::chrono::hours offset = std::chrono::hours(0));

  /// How many of that hat the player's catalogue holds.
  int Owned(const std::string& hat);
  static int Coins();
  static int Premium();
  /// Sets the player's balance in that currency.
  static void Give(Velkor::Services::MetaGame::Shop::CURRENCY currency, int amount);
};

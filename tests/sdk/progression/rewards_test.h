#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "tests/sdk/core/backend_test.h"

/// Daily rewards and chests before the loopback server, with a small catalogue of their own: "hats" ("cap"
/// silver, "crown" gold, both held any number of times) and "chests".
class RewardsTest : public BackendTest {
 protected:
  RewardsTest();

  /// Sets the device's wall clock to that day of March 2024, with that offset from UTC.
  void At(int day, std::chrono::minutes time, std::chrono::hours offset = std::chrono::hours(0));
  /// Forgets everything stored, and restarts.
  void StartOver();

  /// How many of that hat the player's catalogue holds.
  int Owned(const std::string& hat);
  static int Coins();
  static int Premium();

  /// Runs `operation` from the state stored now, and stops the run after each of its frames in turn, until a
  /// run sees it settle. Each time the next run starts on what the stopped one left, and `check` looks at it,
  /// told whether the stopped run had seen the operation settle.
  void ForEachStop(const std::function<engine::Promise<>()>& operation,
                   const std::function<void(bool settled)>& check);
};

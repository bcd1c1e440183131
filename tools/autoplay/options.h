#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "tools/driver/pilot.h"

namespace autoplay {

inline constexpr std::string_view kUsage =
    "usage: frelto-autoplay --stages A..B [--pilot steer|idle] [--seed N] [--frames DIR]\n"
    "       frelto-autoplay --daily DAY [--pilot steer|idle] [--seed N] [--frames DIR]\n";

struct Options {
  /// What is to be played. It prints a JSON line for each race, and throws when something goes wrong.
  using Mode = void (*)(const Options&);

  /// Throws `std::invalid_argument`, saying what is wrong.
  static Options Parse(std::span<char*> arguments);

  Mode mode = nullptr;
  int firstStage = 0;
  int lastStage = 0;
  int day = 0;
  driver::Pilot pilot = driver::Pilot::Steer;
  std::uint64_t seed = 1;
  /// Where pictures go; empty for none.
  std::filesystem::path frames;
};

}  // namespace autoplay

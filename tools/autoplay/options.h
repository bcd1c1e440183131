#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "tools/driver/pilot.h"

namespace autoplay {

inline constexpr std::string_view kUsage =
    "usage: frelto-autoplay MODE [OPTION...]\n"
    "modes:\n"
    "  --stages A..B       each of those stages, from a fresh save\n"
    "  --daily DAY         the daily race of that many days after the first launch\n"
    "  --career N          N races on the save in the data folder, through every screen on the way\n"
    "  --monkey N          N random events on a fresh save, with checks in between\n"
    "  --scene NAME        lets the monkey loose on that scene alone, on a staff device\n"
    "  --keep-save         the monkey plays on the save in the data folder, and leaves it there\n"
    "  --journal FILE      the monkey notes there each change of the SDK's store, to prove its save by\n"
    "  --audit FILE        proves the save in the data folder by the journal of the run that left it\n"
    "options:\n"
    "  --pilot steer|idle  how the player runs\n"
    "  --seed N            the same seed gives the same run\n"
    "  --zone NAME         the device's time zone; Europe/Paris brings the consent pages\n"
    "  --draw              draws every frame\n"
    "  --frames DIR        saves two pictures a second\n"
    "  --on-failure FILE   saves a picture of where it went wrong\n";

struct Options {
  /// What is to be played. It prints a JSON line for each race, and throws when something goes wrong.
  using Mode = void (*)(const Options&);

  /// Throws `std::invalid_argument`, saying what is wrong.
  static Options Parse(std::span<char*> arguments);

  Mode mode = nullptr;
  int firstStage = 0;
  int lastStage = 0;
  int day = 0;
  /// The one scene that the monkey plays in; empty for the game from its first start.
  std::string scene;
  /// That the monkey play on the save in the player's data folder rather than a fresh one.
  bool keepSave = false;
  /// Of the monkey's changes to the store; empty for none.
  std::filesystem::path journal;
  /// Of races or of events.
  int count = 0;
  driver::Pilot pilot = driver::Pilot::Steer;
  std::uint64_t seed = 1;
  /// Empty for the scripted host's own.
  std::string timeZone;
  bool draw = false;
  /// Where pictures go; empty for none.
  std::filesystem::path frames;
  std::filesystem::path failurePicture;
};

}  // namespace autoplay

#pragma once

#include <functional>
#include <string>

#include "tools/autoplay/options.h"
#include "tools/driver/game_driver.h"

namespace autoplay {

/// One run of the game, with pictures taken along the way when the options ask for them.
class Playthrough {
 public:
  /// `name` begins the names of its pictures, and the message of its failure. With no data folder given, the
  /// save is a fresh one.
  Playthrough(const Options& options, std::string name, std::uint64_t seed,
              const std::filesystem::path& dataFolder = {});

  /// Runs `script` and quits the game. Throws when the script does, or when an unexpected error was logged.
  void Play(const std::function<void(driver::GameDriver&)>& script);

  engine::ScriptedRun& run() { return _run; }

 private:
  void TakePictures();

  std::filesystem::path _folder;
  std::filesystem::path _failurePicture;
  std::string _name;
  engine::ScriptedRun _run;
  driver::GameDriver _driver{_run};
  int _frames = 0;
};

void Print(const Velkor::JSONObject& line);
inline void Print(const driver::RaceReport& race) { Print(race.ToJson()); }

}  // namespace autoplay

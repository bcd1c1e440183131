/*
 * Plays a number of races as one career on the save in the desktop data folder, and prints a JSON
 * line for each, with the coin balance and the process's resident memory added to the race's
 * report.
 */
#include <fstream>

#include <unistd.h>

#include "desktop/device_facts.h"
#include "game/flow/coins_controller.h"
#include "tools/autoplay/modes.h"
#include "tools/autoplay/playthrough.h"
#include "tools/driver/career.h"

namespace autoplay {
namespace {

double ResidentMegabytes() {
  std::int64_t totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  // Rounds to a tenth of a million bytes: 123,456,789 bytes become 1234.57, then 1235, then 123.5.
  return std::round(static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / 1e5) / 10;
}

}  // namespace

void PlayCareer(const Options& options) {
  Playthrough playthrough(options, "career", options.seed, desktop::DataFolder("frelto"));
  playthrough.Play([&](driver::GameDriver& game) {
    driver::Career career(playthrough.run(), game, options.seed);
    for (int race = 0; race < options.count; ++race) {
      const Velkor::JSONObject line = career.PlayRace(options.pilot).ToJson();
      line.Add("coins", game::CoinsController::Instance()->GetCurrentCoins());
      line.Add("rss_mb", ResidentMegabytes());
      Print(line);
    }
  });
}

}  // namespace autoplay

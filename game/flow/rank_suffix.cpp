/*
 * Chooses the suffix's text key from the last two digits of the place.
 */
#include "game/flow/rank_suffix.h"

#include <array>

#include "engine/ui/language.h"

namespace game {

std::string RankSuffix(int place) {
  constexpr std::array kKeys{"rank.TH", "rank.ST", "rank.ND", "rank.RD"};
  // 112 gives 12 / 10 = 1 and takes TH, while 22 takes ND.
  const bool teen = place % 100 / 10 == 1;
  const int units = place % 10;
  return engine::ui::Language::Text(kKeys.at(teen || units >= std::ssize(kKeys) ? 0 : units));
}

}  // namespace game

/*
 * Fills the letters of a pattern with random hexadecimal digits, `h` from one generator and `l`
 * and `v` from another, while the hyphens and the version digit 4 stay.
 */
#include "foundation/util/random/guid.h"

#include <string_view>

#include "engine/core/random.h"

namespace foundation {

std::string NewGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  engine::RandomGenerator high;
  engine::RandomGenerator low;
  std::string guid = "hhhhhhhh-hhhh-4hhh-vlll-llllllllllll";
  for (char& digit : guid) {
    if (digit == 'h' || digit == 'l') digit = kDigits[(digit == 'h' ? high : low).Next(16)];
    // The variant's two high bits are 10.
    if (digit == 'v') digit = kDigits[low.Next(8, 12)];
  }
  return guid;
}

}  // namespace foundation

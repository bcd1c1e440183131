#pragma once

#include <algorithm>
#include <climits>

#include "foundation/json/json_node.h"

namespace foundation {

/// A count from the save, whatever has become of that: never negative, and with room to count on from it.
inline int SavedCount(const Velkor::Libs::JSON::JSONNode& stored) {
  constexpr double kHighest = INT_MAX / 2;
  const double count = stored.ToDouble();
  return count > 0 ? static_cast<int>(std::min(count, kHighest)) : 0;
}

}  // namespace foundation

#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Velkor::Services::GameTools::LevelGenerator {

/// The index of the item nearest to `index`. Throws when there is none at all.
template <class T>
int ClampedIndex(const std::vector<T>& items, int index) {
  if (items.empty()) throw std::out_of_range("A list of the level generator is empty");
  return std::clamp(index, 0, static_cast<int>(items.size()) - 1);
}

template <class T>
const T& Clamped(const std::vector<T>& items, int index) {
  return items[ClampedIndex(items, index)];
}

}  // namespace Velkor::Services::GameTools::LevelGenerator

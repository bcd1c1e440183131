#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace Velkor::Tools::Extensions {

/// Draws here come from the engine's shared generator; an empty list draws nothing.
class IEnumerableExtensions {
 public:
  /// A copy with one more element.
  template <class X>
  static std::vector<X> Add(std::vector<X> bas, std::type_identity_t<X> newElem) {
    bas.push_back(std::move(newElem));
    return bas;
  }

  template <class X>
  static int GetRandomIndex(const std::vector<X>& list) {
    return list.empty() ? 0 : engine::Random::Range(0, static_cast<int>(list.size()));
  }

  template <class X>
  static X GetRandomElement(const std::vector<X>& list) {
    return list.empty() ? X{} : list[GetRandomIndex(list)];
  }

  /// Asks `filter` about each element, from the last to the first.
  template <class X, class Filter>
  static std::vector<X>& RemoveFilter(std::vector<X>& list, Filter filter) {
    for (auto i = list.size(); i-- > 0;) {
      if (filter(std::as_const(list[i]))) RemoveFirstEqual(list, i);
    }
    return list;
  }

  /// The same, and appends `newElement` for each one removed.
  template <class X, class Filter>
  static std::vector<X>& ReplaceFilter(std::vector<X>& list, std::type_identity_t<X> newElement,
                                       Filter filter) {
    for (auto i = list.size(); i-- > 0;) {
      if (!filter(std::as_const(list[i]))) continue;
      RemoveFirstEqual(list, i);
      list.push_back(newElement);
    }
    return list;
  }

 private:
  template <class X>
  static void RemoveFirstEqual(std::vector<X>& list, std::size_t index) {
    list.erase(std::find(list.begin(), list.begin() + index, list[index]));
  }
};

}  // namespace Velkor::Tools::Extensions

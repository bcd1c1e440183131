#pragma once

#include <ranges>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/core/text_of.h"

namespace Velkor::Tools::Extensions {

/// For anything with a size and an index. An empty array answers a default element, and draws nothing.
class ArrayExtension {
 public:
  template <class Array, class T = std::ranges::range_value_t<Array>>
  static T First(const Array& array) {
    return std::empty(array) ? T{} : array[0];
  }

  template <class Array, class T = std::ranges::range_value_t<Array>>
  static T Last(const Array& array) {
    return std::empty(array) ? T{} : array[std::size(array) - 1];
  }

  /// From the engine's shared generator.
  template <class Array, class T = std::ranges::range_value_t<Array>>
  static T Random(const Array& array) {
    return std::empty(array) ? T{} : array[engine::Random::Range(0, static_cast<int>(std::size(array)))];
  }

  /// With a generator of its own.
  template <class Array>
  static void Shuffle(Array& array) {
    engine::RandomGenerator().Shuffle(array);
  }

  template <class Array>
  static Array Shuffled(Array array) {
    Shuffle(array);
    return array;
  }

  template <class Array>
  static void Print(const Array& array) {
    std::string text;
    const char* separator = "";
    for (const auto& element : array) text += std::exchange(separator, ", ") + foundation::TextOf(element);
    engine::Log::Info("[{}]: {}", std::size(array), text);
  }
};

}  // namespace Velkor::Tools::Extensions

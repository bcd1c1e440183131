#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "foundation/util/collections/list_extension.h"

namespace Velkor::Tools::Extensions {

/// The values of a scoped enumeration over `int`, in ascending order. They are found at compile time, among
/// the numbers from -16 to 127 and the single bits above.
class EnumUtils {
 public:
  template <class T>
  static std::vector<T> GetValues() {
    std::vector<T> values;
    [&]<int... kIndex>(std::integer_sequence<int, kIndex...>) {
      (AppendIfNamed<static_cast<T>(Candidate(kIndex))>(values), ...);
    }(std::make_integer_sequence<int, kCandidates>());
    return values;
  }

  template <class T>
  static std::vector<T> GetEnumValues(T /*ofThisType*/) {
    return GetValues<T>();
  }

  template <class T>
  static std::vector<T> GetValuesAsList() {
    return GetValues<T>();
  }

  /// From the engine's shared generator.
  template <class T>
  static T RandomElement() {
    return ListExtension::RandomElement(GetValues<T>(), &engine::Random::Shared());
  }

  template <class T>
  static T LoopElement(int index) {
    return ListExtension::LoopElement(GetValues<T>(), index);
  }

  template <class T>
  static constexpr bool HasFlag(T me, T flag) {
    return (static_cast<std::int32_t>(me) & static_cast<std::int32_t>(flag)) ==
           static_cast<std::int32_t>(flag);
  }

 private:
  static constexpr int kLowest = -16;
  static constexpr int kFirstBit = 7;
  static constexpr int kLastBit = 30;
  static constexpr int kConsecutive = (1 << kFirstBit) - kLowest;
  static constexpr int kCandidates = kConsecutive + kLastBit - kFirstBit + 1;

  static constexpr int Candidate(int index) {
    return index < kConsecutive ? kLowest + index : 1 << (kFirstBit + index - kConsecutive);
  }

  /// Compilers spell a value that has no name as a cast, "(Town)7", so its last word is a number.
  template <auto kValue>
  static consteval auto IsNamed() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    return signature[signature.find_last_not_of("-0123456789]")] != ')';
  }

  template <auto kValue>
  static void AppendIfNamed(std::vector<decltype(kValue)>& values) {
    if constexpr (IsNamed<kValue>()) values.push_back(kValue);
  }
};

}  // namespace Velkor::Tools::Extensions

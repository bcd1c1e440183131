/*
 * Picks, slices, shuffles and prints the elements of a vector by `int` position. The pickers that
 * take an index differ in how they bring it into range: by clamping, by wrapping round, or by
 * running back from the end. Sizes become `int` before they meet an index, so a negative index
 * compares as negative instead of as a huge unsigned number.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/core/text_of.h"

namespace Velkor::Tools::Extensions {

/// Whatever answers an element throws `std::out_of_range` for an empty list. A draw with no `random` makes a
/// generator of its own, and leaves the engine's shared one alone.
class ListExtension {
 public:
  template <class T>
  static T RandomElement(const std::vector<T>& list, engine::RandomGenerator* random = nullptr) {
    // `at` checks the drawn position, which is what turns an empty list into an exception.
    return list.at(random ? random->Next(Count(list)) : engine::RandomGenerator().Next(Count(list)));
  }

  template <class T>
  static T ClampElement(const std::vector<T>& list, int index) {
    // The lower bound is applied last. For an empty list the upper bound is -1, which is lifted to
    // 0 and refused by `at`. In a list of 3, index 7 gives 2 and -4 gives 0.
    return list.at(std::max(0, std::min(index, Count(list) - 1)));
  }

  /// `index` must not be negative.
  template <class T>
  static T LoopElement(const std::vector<T>& list, int index) {
    return list[Wrapped(index, Count(list))];
  }

  /// There and back again, each end twice in a row: 0, 1, 2, 2, 1, 0, 0...
  template <class T>
  static T PingPongElement(const std::vector<T>& list, int index) {
    // This must come first: it throws for an empty list before the next line divides by the size.
    const int along = Wrapped(index, Count(list));
    // An odd number of completed passes means walking backwards. In a list of 3, index 3 has one
    // pass behind it and `along` 0, so it answers element 2.
    return list[index / Count(list) % 2 == 0 ? along : Count(list) - 1 - along];
  }

  template <class T>
  static bool IsInRange(const std::vector<T>& list, int index) {
    return index >= 0 && index < Count(list);
  }

  template <class T>
  static std::vector<T> GetFirstXItem(const std::vector<T>& list, int count) {
    // A negative count gives an empty list, and one beyond the end gives the whole list.
    return {list.begin(), list.begin() + std::clamp(count, 0, Count(list))};
  }

  template <class T>
  static void Shuffle(std::vector<T>& list, engine::RandomGenerator* random = nullptr) {
    random ? random->Shuffle(list) : engine::RandomGenerator().Shuffle(list);
  }

  template <class T>
  static std::vector<T> Shuffled(std::vector<T> list, engine::RandomGenerator* random = nullptr) {
    Shuffle(list, random);
    return list;
  }

  template <class T>
  static std::string GetString(const std::vector<T>& list) {
    std::string text = fmt::format("[{}]: ", list.size());
    // The last element gets a line break instead of a comma; an empty list leaves just the "[0]: "
    // heading.
    for (int i = 0; i < Count(list); ++i)
      text += foundation::TextOf(list[i]) + (i + 1 < Count(list) ? ",\n\t" : "\n");
    return text;
  }

  template <class T>
  static void Print(const std::vector<T>& list) {
    engine::Log::Write(engine::LogLevel::Info, GetString(list));
  }

 private:
  template <class T>
  static int Count(const std::vector<T>& list) {
    return static_cast<int>(list.size());
  }

  static int Wrapped(int index, int count) {
    // A zero count would make the remainder undefined, and a negative index would give a negative
    // one.
    if (index < 0 || count == 0)
      throw std::out_of_range(fmt::format("No element {} in a list of {}", index, count));
    return index % count;
  }
};

}  // namespace Velkor::Tools::Extensions

#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A generator of one's own. The same seed gives the same draws with every compiler and library.
/// Not for secrets.
class RandomGenerator {
 public:
  /// Seeded by the host, differently each time, even within one instant.
  RandomGenerator();
  explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

  std::uint64_t NextBits();
  /// From `min` up to but excluding `max`; `min` when there is nothing between.
  int Next(int min, int max);
  int Next(int max) { return Next(0, max); }
  /// From 0 up to but excluding 1.
  double NextDouble();
  /// From `min` to `max`, both included.
  float Between(float min, float max);

  template <class Range>
  void Shuffle(Range& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
      std::iter_swap(std::begin(items) + i, std::begin(items) + Next(i + 1));
    }
  }

 private:
  std::uint64_t _state;
};

/// The running engine's shared generator, for draws that affect play. Whatever runs only when there is
/// drawing keeps a `RandomGenerator` with a fixed seed, so that a run is the same with and without a window.
class Random {
 public:
  /// `max` is excluded.
  static int Range(int min, int max) { return Shared().Next(min, max); }
  /// Both bounds are included.
  static float Range(float min, float max) { return Shared().Between(min, max); }

  static RandomGenerator& Shared();
};

}  // namespace engine

/*
 * Advances one 64-bit state and mixes it in `NextBits`; the other draws scale such a value to
 * their range without any library distribution. The shared generator lives in the engine's state,
 * so each engine seeds its own.
 */
#include "engine/core/random.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/host/host.h"

namespace engine {
namespace {

struct SharedGenerator {
  RandomGenerator generator;
};

}  // namespace

RandomGenerator::RandomGenerator() : _state(CurrentHost().NewSeed()) {}

// SplitMix64, whose neighbouring seeds give unrelated streams.
std::uint64_t RandomGenerator::NextBits() {
  std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomGenerator::Next(int min, int max) {
  if (max <= min) return min;
  // Subtracting in 64 bits keeps wide ranges from overflowing: from -2147483648 to 2147483647 the
  // span is 4294967295.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

// The top 53 bits fit a double exactly, so the result cannot round up to 1.
double RandomGenerator::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

float RandomGenerator::Between(float min, float max) {
  // 24 bits divided by their own largest value, so the fraction can be exactly 1 and `max` can be
  // drawn.
  const double fraction = static_cast<double>(NextBits() >> 40) / 0xffffff;
  return static_cast<float>(min + (double{max} - min) * fraction);
}

RandomGenerator& Random::Shared() { return PerEngine<SharedGenerator>().generator; }

}  // namespace engine

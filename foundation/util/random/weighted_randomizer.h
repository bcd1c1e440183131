#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace foundation {

/// Picks one of its items, each with a chance in proportion to its weight.
template <class T>
class WeightedRandomizer {
 public:
  struct Entry {
    /// Zero or more.
    double Weight = 0;
    T Item;
  };

  WeightedRandomizer() = default;
  WeightedRandomizer(double weight, T item) { Add(weight, std::move(item)); }
  explicit WeightedRandomizer(Entry entry) { Add(std::move(entry)); }

  void Add(double weight, T item) { Add(Entry{weight, std::move(item)}); }
  void Add(Entry entry) { _pool.push_back(std::move(entry)); }
  void AddRange(const std::vector<Entry>& range) { _pool.insert(_pool.end(), range.begin(), range.end()); }

  auto begin() const { return _pool.begin(); }
  auto end() const { return _pool.end(); }

  float GetWeightsSum() const {
    double sum = 0;
    for (const Entry& entry : _pool) sum += entry.Weight;
    return static_cast<float>(sum);
  }

  /// Makes the weights add up to 1. Their sum must be positive.
  void Normalize() {
    const float sum = GetWeightsSum();
    for (Entry& entry : _pool) entry.Weight /= sum;
  }

  /// From 0 to the sum of the weights; with no `rng`, from the engine's shared generator.
  double RandomDice(engine::RandomGenerator* rng) const {
    return rng ? rng->NextDouble() * GetWeightsSum() : engine::Random::Range(0.f, GetWeightsSum());
  }

  /// Throws when there is no entry, or none with a weight.
  T RandomElement(engine::RandomGenerator* rng = nullptr) const {
    if (_pool.empty()) throw std::logic_error("Cannot call next on a empty pool !");
    return ElementAt(RandomDice(rng));
  }

  /// The item whose share holds `dice`. The sum is rounded and the engine's draw includes it, so a dice may
  /// lie just past the end: it belongs to the last share.
  T ElementAt(double dice) const {
    const Entry* lastWeighted = nullptr;
    for (const Entry& entry : _pool) {
      if (dice < entry.Weight) return entry.Item;
      dice -= entry.Weight;
      if (entry.Weight > 0) lastWeighted = &entry;
    }
    if (!lastWeighted) throw std::logic_error("This code is unreachable");
    return lastWeighted->Item;
  }

 private:
  std::vector<Entry> _pool;
};

}  // namespace foundation

#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace foundation {

/// A shuffle bag: it hands out its items once a cycle in random order, and the item that ended a cycle sits
/// out the next one. A generator that it is given must outlive it.
template <class T>
class Shuffler {
 public:
  /// Draws what is left of the cycle, one item a step.
  class Iterator {
   public:
    explicit Iterator(Shuffler& bag) : _bag(&bag) { ++*this; }

    const T& operator*() const { return *_item; }
    Iterator& operator++() {
      _item = _bag->IsPoolEmpty() ? std::optional<T>() : _bag->PopRandomElement();
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return !_item; }

   private:
    Shuffler* _bag;
    std::optional<T> _item;
  };

  explicit Shuffler(engine::RandomGenerator* random = nullptr) : _givenRandom(random) {}
  explicit Shuffler(std::vector<T> allItems, engine::RandomGenerator* random = nullptr)
      : _allItems(std::move(allItems)), _givenRandom(random) {}

  int PoolCount() const { return static_cast<int>(_pool.size()); }
  bool IsPoolEmpty() const { return _pool.empty(); }
  const std::vector<T>& GetAllPossibleValues() const { return _allItems; }

  /// The item joins from the next cycle on.
  void Add(T element) { _allItems.push_back(std::move(element)); }
  /// The values join this cycle, and no other.
  void AddRange(const std::vector<T>& values) { _pool.insert(_pool.end(), values.begin(), values.end()); }
  void SetRandom(engine::RandomGenerator* random) {
    if (random) _givenRandom = random;
  }

  T GetNext(engine::RandomGenerator* rng = nullptr) {
    if (IsPoolEmpty()) PopulatePool();
    return PopRandomElement(rng);
  }

  T PopRandomElement(engine::RandomGenerator* rng = nullptr) {
    if (IsPoolEmpty()) throw std::invalid_argument("List of elements is empty !");
    const auto drawn = _pool.begin() + (rng ? *rng : source()).Next(PoolCount());
    T item = std::move(*drawn);
    _pool.erase(drawn);
    if (IsPoolEmpty()) _last = item;
    return item;
  }

  void PopulatePool() {
    _pool = _allItems;
    if (PoolCount() > 1) RemoveLastFromPool();
  }

  void RemoveLastFromPool() {
    if (!_last) return;
    if (const auto found = std::ranges::find(_pool, *_last); found != _pool.end()) _pool.erase(found);
    _last.reset();
  }

  Iterator begin() {
    if (IsPoolEmpty()) PopulatePool();
    return Iterator(*this);
  }
  std::default_sentinel_t end() const { return {}; }

 private:
  engine::RandomGenerator& source() { return _givenRandom ? *_givenRandom : _ownRandom; }

  std::vector<T> _allItems;
  std::vector<T> _pool;
  std::optional<T> _last;
  engine::RandomGenerator* _givenRandom;
  engine::RandomGenerator _ownRandom;
};

}  // namespace foundation

#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace foundation {

/// A map from text that keeps its entries in the order they were first set. Look-ups and insertions take
/// constant time and removals linear time. As with a vector, a change invalidates references to entries.
template <class Value>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  bool contains(std::string_view key) const { return PositionOf(key) != kNone; }
  /// Null when the key is missing.
  const Value* Find(std::string_view key) const {
    const Position position = PositionOf(key);
    return position == kNone ? nullptr : &_entries[position].second;
  }
  Value* Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value& at(std::string_view key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("There is no entry \"" + std::string(key) + "\"");
  }
  Value& ValueAt(std::size_t position) { return _entries.at(position).second; }

  Value& operator[](std::string_view key) {
    Value* value = Find(key);
    return value ? *value : Append(key, Value());
  }
  /// A key that is there already keeps its place.
  void Set(std::string_view key, Value value) {
    if (Value* present = Find(key)) {
      *present = std::move(value);
    } else {
      Append(key, std::move(value));
    }
  }

  /// False when the key is missing.
  bool erase(std::string_view key) {
    const Position position = PositionOf(key);
    if (position != kNone) EraseAt(position);
    return position != kNone;
  }
  void EraseAt(std::size_t position) {
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
    Reindex();
  }
  void clear() { *this = {}; }

  bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

 private:
  using Position = std::uint32_t;

  static constexpr Position kNone = ~Position{0};
  /// Up to this size a plain search beats hashing, and there is no index.
  static constexpr std::size_t kMostUnindexed = 12;

  Position PositionOf(std::string_view key) const {
    if (!_index.empty()) return _index[SlotOf(key)];
    for (Position position = 0; position < _entries.size(); ++position) {
      if (_entries[position].first == key) return position;
    }
    return kNone;
  }

  /// The slot that holds the key, or the free one where it belongs.
  std::size_t SlotOf(std::string_view key) const {
    const std::size_t mask = _index.size() - 1;
    std::size_t slot = std::hash<std::string_view>()(key) & mask;
    while (_index[slot] != kNone && _entries[_index[slot]].first != key) slot = (slot + 1) & mask;
    return slot;
  }

  Value& Append(std::string_view key, Value value) {
    Entry& entry = _entries.emplace_back(key, std::move(value));
    if (2 * size() <= _index.size()) {
      _index[SlotOf(entry.first)] = static_cast<Position>(size() - 1);
    } else {
      Reindex();
    }
    return entry.second;
  }

  void Reindex() {
    _index.clear();
    if (size() <= kMostUnindexed) return;
    _index.resize(std::bit_ceil(3 * size()), kNone);
    for (Position position = 0; position < size(); ++position) {
      _index[SlotOf(_entries[position].first)] = position;
    }
  }

  std::vector<Entry> _entries;
  /// An open-addressed table of positions, never more than half full.
  std::vector<Position> _index;
};

}  // namespace foundation

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

enum class ListenerId : std::uint32_t { None };

/// A list of listeners, called at once and in the order they were added. A listener may change the list or
/// destroy the event: one that is added waits for the next `Invoke`, and one that is removed is not called
/// again.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId Add(Listener listener) { return Insert(std::move(listener), {}); }

  /// Calls a method, as `Callback` does, and forgets it when `target` is destroyed.
  template <class Target, class Method, class... Bound>
    requires std::is_member_function_pointer_v<Method>
  ListenerId Add(Target&& target, Method method, Bound... bound) {
    return Insert(Callback(target, method, std::move(bound)...), Ref(target).identity());
  }

  void Remove(ListenerId id) {
    RemoveIf([id](const Entry& entry) { return entry.id == id; });
  }
  /// Removes every method of `target`.
  void Remove(const Tracked& target) {
    RemoveIf([&](const Entry& entry) { return entry.owner == target.identity(); });
  }
  void Clear() {
    RemoveIf([](const Entry&) { return true; });
  }

  bool empty() const { return _entries.empty(); }

  void Invoke(Args... arguments) const {
    const auto entries = _entries;
    for (const auto& entry : entries) {
      if (!entry->removed) entry->listener(arguments...);
    }
  }

 private:
  struct Entry {
    Listener listener;
    ListenerId id;
    Identity owner;
    bool removed = false;
  };

  ListenerId Insert(Listener listener, Identity owner) {
    RemoveIf([](const Entry& entry) { return entry.owner != Identity{} && !Tracked::Resolve(entry.owner); });
    const auto id = ListenerId{++_lastId};
    _entries.push_back(std::make_shared<Entry>(Entry{std::move(listener), id, owner}));
    return id;
  }

  void RemoveIf(const std::function<bool(const Entry&)>& matches) {
    std::erase_if(_entries, [&](const auto& entry) { return entry->removed = matches(*entry); });
  }

  std::vector<std::shared_ptr<Entry>> _entries;
  std::uint32_t _lastId = 0;
};

/// Something to do, now or later.
using Action = std::function<void()>;

}  // namespace engine

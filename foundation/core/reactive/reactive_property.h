#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "foundation/core/reactive/action_def.h"

namespace foundation {

/// A value that reaches its subscribers, the newest first, each time one is pushed in. Main thread only.
template <class T>
class ReactiveProperty {
 public:
  using Subscription = std::shared_ptr<ActionDef<T>>;

  /// An action that is subscribed already gets its subscription back.
  Subscription Subscribe(ChangeAction<T> action, ChangeFilter<T> filter = {}) {
    if (Subscription existing = Contains(action)) return existing;
    return _actions.emplace_back(std::make_shared<ActionDef<T>>(std::move(action), std::move(filter)));
  }

  /// Null when no subscription was made with `action`.
  Subscription Contains(const ChangeAction<T>& action) const {
    for (const Subscription& subscription : _actions) {
      if (subscription->WasMadeWith(action)) return subscription;
    }
    return nullptr;
  }

  void SetValueAndForceNotify(T value) {
    _oldValue = std::exchange(_value, std::move(value));
    NotifyAll();
  }

  /// Whoever subscribes meanwhile waits for the next notification.
  void NotifyAll() {
    for (const Subscription& subscription : std::vector(_actions.rbegin(), _actions.rend())) {
      if (subscription->Subscribable()) {
        subscription->Action(_value, _oldValue);
      } else {
        std::erase(_actions, subscription);
      }
    }
  }

 private:
  std::vector<Subscription> _actions;
  T _value{};
  T _oldValue{};
};

}  // namespace foundation

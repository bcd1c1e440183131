#pragma once

#include <utility>

#include "engine/core/ref.h"
#include "foundation/core/reactive/change_function.h"

namespace foundation {

/// One subscription to a `ReactiveProperty`.
template <class T>
class ActionDef {
 public:
  explicit ActionDef(ChangeAction<T> action, ChangeFilter<T> filter = {})
      : _action(std::move(action)), _filter(std::move(filter)) {}

  /// Calls the action, if the filter lets the change through.
  void Action(const T& now, const T& before) const {
    if (!_filter || _filter(now, before)) _action(now, before);
  }
  bool WasMadeWith(const ChangeAction<T>& action) const { return _action.IsSameAs(action); }

  /// Ends the subscription with `target`; an empty one counts as destroyed already.
  void TakeUntilDestroy(engine::Ref<engine::Tracked> target) {
    _targetSet = true;
    _target = target;
  }
  bool Subscribable() const { return !_targetSet || _target; }

 private:
  ChangeAction<T> _action;
  ChangeFilter<T> _filter;
  engine::Ref<engine::Tracked> _target;
  bool _targetSet = false;
};

}  // namespace foundation

#pragma once

#include <utility>

#include "engine/core/event.h"

namespace foundation {

/// A value that announces every write, also of the same value, just before it takes effect.
template <class T>
class ObservableProperty {
 public:
  /// With the previous value and the new one.
  using OnChange = engine::Event<const T&, const T&>;

  ObservableProperty() = default;
  explicit ObservableProperty(T initialValue) : _value(std::move(initialValue)) {}

  OnChange OnValueChanged;

  const T& Value() const { return _value; }
  operator const T&() const { return _value; }
  void SetValue(T value) {
    NotifyChange(_value, value);
    _value = std::move(value);
  }
  void NotifyChange(const T& previousValue, const T& currentValue) const {
    OnValueChanged.Invoke(previousValue, currentValue);
  }

 private:
  T _value{};
};

}  // namespace foundation

#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "foundation/core/event_payload.h"
#include "foundation/core/listener_ref.h"

namespace foundation {

/// The bus of named events. Handlers run in the order they were added. Main thread only.
class EventDispatcher {
 public:
  // The answers of `Unlisten`.
  static constexpr int kRemoved = 1;
  static constexpr int kUnknownEvent = -1;
  static constexpr int kUnknownHandler = -2;

  /// Returns the handler's id. `action` is never called once `listener` is disposed of or gone, so it may
  /// capture the listener's `this`.
  template <class T>
  static int Listen(const IListenerRef& listener, const std::string& eventName, std::function<void(T)> action,
                    std::function<bool(T)> filter = {}) {
    auto adapter = [action = std::move(action), filter = std::move(filter)](const EventPayload& payload) {
      const auto value = GetValue(payload.As<std::decay_t<T>>());
      if (!filter || filter(value)) action(value);
    };
    return AddHandler(listener, eventName, std::move(adapter));
  }
  static int Unlisten(const std::string& eventName, int idHandler);

  /// Handlers may listen and unlisten meanwhile: each that is there when its turn comes runs once. What one
  /// throws ends the trigger.
  static void Trigger(const std::string& eventName, const EventPayload& eventValue = {});

  /// The next handler id, from 1.
  static int GetId();

  /// A clone of what a pointer points at, if that offers `Clone`; otherwise the value itself.
  template <class T>
  static T GetValue(T baseValue) {
    if constexpr (requires { T(baseValue->Clone()); }) {
      if (baseValue) return T(baseValue->Clone());
    }
    return baseValue;
  }

 private:
  static int AddHandler(const IListenerRef& listener, const std::string& eventName,
                        std::function<void(const EventPayload&)> action);
};

}  // namespace foundation

#pragma once

#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/core/reactive/reactive_property.h"

namespace foundation {

/// Reactive properties by name. A name keeps the type that it was first asked for with.
class ListenerPool {
 public:
  template <class T>
  std::shared_ptr<ReactiveProperty<T>> GetNotification(const std::string& key) {
    std::any& entry = _listeners[key];
    if (!entry.has_value()) entry = std::make_shared<ReactiveProperty<T>>();
    if (auto* property = std::any_cast<std::shared_ptr<ReactiveProperty<T>>>(&entry)) return *property;
    throw std::invalid_argument("The Reactive property you ask is not of the same type.");
  }

  template <class T>
  void SubscribeUntilDestroy(const std::string& key, engine::Ref<engine::Tracked> target,
                             ChangeAction<T> action, ChangeFilter<T> filter = {}) {
    GetNotification<T>(key)->Subscribe(std::move(action), std::move(filter))->TakeUntilDestroy(target);
  }

  template <class T>
  void SetValueAndForceNotify(const std::string& key, T value) {
    GetNotification<T>(key)->SetValueAndForceNotify(std::move(value));
  }
  template <class T>
  void Trigger(const std::string& key, T value) {
    SetValueAndForceNotify(key, std::move(value));
  }
  /// Repeats the last notification.
  template <class T>
  void ForceNotify(const std::string& key) {
    GetNotification<T>(key)->NotifyAll();
  }

 private:
  std::map<std::string, std::any> _listeners;
};

/// The named pools, with shortcuts to the default one.
class EventListenerCenter {
 public:
  /// Made when the name is new, and valid until `DestroyPool`.
  static ListenerPool& GetPool(const std::string& key = "default");
  static ListenerPool& Default() { return GetPool(); }
  static void DestroyPool(const std::string& key);

  template <class T>
  static void Subscribe(const std::string& key, engine::Ref<engine::Tracked> target, ChangeAction<T> action,
                        ChangeFilter<T> filter = {}) {
    Default().SubscribeUntilDestroy<T>(key, target, std::move(action), std::move(filter));
  }
  template <class T>
  static void TriggerEvent(const std::string& key, T value) {
    Default().Trigger(key, std::move(value));
  }
};

}  // namespace foundation

#pragma once

#include <memory>
#include <string>

#include "engine/core/type_name.h"

namespace Velkor::Services::Monetization {

enum class InitState { Failed = -1, NotYet = 0, Ready = 1 };

/// A service, and whether it has started.
template <class T>
class ServiceContainer {
  std::unique_ptr<T> _owned;

 public:
  /// With a service of its own.
  ServiceContainer() : _owned(std::make_unique<T>()), Service(*_owned) {}
  /// With one that outlives it.
  explicit ServiceContainer(T& instance) : Service(instance) {}

  T& Service;
  InitState CorrectlyInit = InitState::NotYet;

  bool IsCorrectlyInit() const { return CorrectlyInit == InitState::Ready; }

  /// Why the service cannot be used; empty when it can.
  std::string CheckService() const {
    if (IsCorrectlyInit()) return {};
    return engine::FullTypeName(typeid(T)) +
           (CorrectlyInit == InitState::NotYet ? "Not initialized" : "Didn't initialized correctly");
  }
};

}  // namespace Velkor::Services::Monetization

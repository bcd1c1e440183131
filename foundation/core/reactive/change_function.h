#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace foundation {

/// A function of (new value, old value), or of the new value alone. Plain functions and methods bound to a
/// component can be told apart and recognised; a closure equals nothing.
template <class Result, class T>
class ChangeFunction {
 public:
  ChangeFunction() = default;

  template <class F>
    requires(!std::same_as<F, ChangeFunction> &&
             (std::invocable<F&, const T&, const T&> || std::invocable<F&, const T&>))
  ChangeFunction(F function) {
    if constexpr (std::is_pointer_v<F>) Identify(function);
    _call = [function = std::move(function)](const T& now,
                                             [[maybe_unused]] const T& before) mutable -> Result {
      if constexpr (std::invocable<F&, const T&, const T&>) {
        return function(now, before);
      } else {
        return function(now);
      }
    };
  }

  /// `{component, &Class::Method}`: does nothing once the component is destroyed.
  template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method>
  ChangeFunction(Target& target, Method method) : _call(engine::Callback(target, method)) {
    static_assert(std::invocable<Method, Target&, const T&, const T&>);
    Identify(std::pair(target.identity(), method));
  }

  explicit operator bool() const { return static_cast<bool>(_call); }
  Result operator()(const T& now, const T& before) const { return _call(now, before); }
  bool IsSameAs(const ChangeFunction& other) const { return _hasKey && _hasKey(other._key, _key); }

 private:
  template <class Key>
  void Identify(Key key) {
    _key = key;
    _hasKey = [](const std::any& candidate, const std::any& own) {
      return candidate.type() == typeid(Key) && std::any_cast<Key>(candidate) == std::any_cast<Key>(own);
    };
  }

  std::function<Result(const T&, const T&)> _call;
  std::any _key;
  bool (*_hasKey)(const std::any&, const std::any&) = nullptr;
};

template <class T>
using ChangeAction = std::type_identity_t<ChangeFunction<void, T>>;
template <class T>
using ChangeFilter = std::type_identity_t<ChangeFunction<bool, T>>;

}  // namespace foundation

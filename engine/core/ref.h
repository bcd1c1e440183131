#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace engine {

/// Thrown on the use of a `Ref` that is empty, or whose target was destroyed.
class DeadRefError final : public std::logic_error {
 public:
  explicit DeadRefError(const std::type_info& target);
};

/// Names one `Tracked` for good: when its slot is used again, the generation is another.
struct Identity {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  auto operator<=>(const Identity&) const = default;
};

/// The base of whatever a `Ref` can point at. Main thread only.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  Identity identity() const { return _identity; }
  bool alive() const { return Resolve(_identity) != nullptr; }

  /// Null once the target is gone.
  static Tracked* Resolve(Identity identity);

 protected:
  Tracked();

  /// Makes every `Ref` test false, ahead of the destructor.
  void Untrack();

 private:
  Identity _identity;
};

/// A reference that owns nothing and tests false once its target is destroyed. Using a dead one throws.
/// `T` may be incomplete where the `Ref` is only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U& target) : _identity(target.identity()) {}
  template <std::derived_from<T> U>
  Ref(U* target) : _identity(target ? target->identity() : Identity{}) {}
  template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>)
  Ref(const Ref<U>& other) : _identity(other.identity()) {}

  /// Null when empty or dead.
  T* get() const { return static_cast<T*>(Tracked::Resolve(_identity)); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (T* target = get()) return *target;
    throw DeadRefError(typeid(T));
  }
  explicit operator bool() const { return Tracked::Resolve(_identity) != nullptr; }

  /// The same target as a subclass; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(get());
  }

  Identity identity() const { return _identity; }

  /// Empty and dead references are all equal.
  friend bool operator==(const Ref& a, const Ref& b) {
    return Tracked::Resolve(a._identity) == Tracked::Resolve(b._identity);
  }

 private:
  Identity _identity;
};

template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T*) -> Ref<T>;

namespace detail {
/// Naming the unused types keeps a compiler from checking the call for callers that never make it.
template <class... Unused, class... Used>
void CallWithout(const Used&... used) {
  std::invoke(used...);
}
}  // namespace detail

/// A callback that calls `method` for as long as `target` (a reference, pointer or `Ref`) lives, and does
/// nothing afterwards. The method gets `bound`, followed by the caller's arguments if it takes them.
template <class Target, class Method, class... Bound>
auto Callback(Target&& target, Method method, Bound... bound) {
  return [ref = Ref(target), method, bound...](auto&&... arguments) -> void {
    auto* self = ref.get();
    if (!self) return;
    if constexpr (std::invocable<Method, decltype(self), const Bound&..., decltype(arguments)...>) {
      std::invoke(method, self, bound..., std::forward<decltype(arguments)>(arguments)...);
    } else {
      detail::CallWithout<decltype(arguments)...>(method, self, bound...);
    }
  };
}

}  // namespace engine

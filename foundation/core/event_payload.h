#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace foundation {

/// The value that comes with a named event, and the rules by which a listener gets it as the type it wants.
class EventPayload {
 public:
  EventPayload() = default;
  EventPayload(std::nullptr_t) {}

  template <class V>
    requires(!std::same_as<V, EventPayload>)
  EventPayload(const V& value) {
    if constexpr (std::convertible_to<const V&, std::string_view>) {
      _value = _plain.emplace<std::string>(value);
    } else {
      _value = value;
      if constexpr (std::same_as<V, bool>) {
        _plain = value;
      } else if constexpr (std::integral<V> || std::is_enum_v<V>) {
        _plain = static_cast<std::int64_t>(value);
      } else if constexpr (std::floating_point<V>) {
        _plain = static_cast<double>(value);
      }
    }
  }

  /// A copy when the payload is a `T` or `T` is `std::any`. Numbers, bools, enumerators and texts convert
  /// into one another, or throw when they cannot. Anything else gives `T`'s default.
  template <class T>
  T As() const {
    if constexpr (std::same_as<T, std::any>) {
      return _value;
    } else {
      if (const T* same = std::any_cast<T>(&_value)) return *same;
      return std::holds_alternative<std::monostate>(_plain) ? T() : Convert<T>();
    }
  }

 private:
  template <class T>
  T Convert() const {
    if constexpr (std::same_as<T, std::string>) {
      return ToText();
    } else if constexpr (std::same_as<T, bool>) {
      return ToBool();
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(Convert<std::underlying_type_t<T>>());
    } else if constexpr (std::integral<T>) {
      return static_cast<T>(ToInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::floating_point<T>) {
      return static_cast<T>(ToNumber());
    } else {
      RefuseConversion();
    }
  }

  std::string ToText() const;
  bool ToBool() const;
  double ToNumber() const;
  std::int64_t ToInteger(std::int64_t least, std::uint64_t most) const;
  [[noreturn]] void RefuseConversion() const;

  std::any _value;
  std::variant<std::monostate, bool, std::int64_t, double, std::string> _plain;
};

}  // namespace foundation

#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <type_traits>

#include <fmt/format.h>

namespace foundation {

/// How any value prints in a log. An error gives its message, and a pointer or an optional what it holds, or
/// nothing.
template <class T>
std::string TextOf(const T& value) {
  if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (requires { value.message(); }) {
    return value.message();
  } else if constexpr (std::derived_from<T, std::exception>) {
    return value.what();
  } else if constexpr (std::is_enum_v<T>) {
    return fmt::to_string(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::convertible_to<const T&, const char*>) {
    const char* text = value;
    return text ? text : "";
  } else if constexpr (requires { *value; }) {
    return value ? TextOf(*value) : std::string();
  } else {
    return fmt::to_string(value);
  }
}

}  // namespace foundation

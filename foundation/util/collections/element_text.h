#pragma once

#include <string>
#include <type_traits>

#include <fmt/format.h>

namespace Velkor::Tools::Extensions {

/// How a collection prints one of its elements. A pointer or an optional prints what it holds, or nothing.
template <class T>
std::string ElementText(const T& element) {
  if constexpr (requires { element.ToString(); }) {
    return element.ToString();
  } else if constexpr (std::is_enum_v<T>) {
    return fmt::to_string(static_cast<std::underlying_type_t<T>>(element));
  } else if constexpr (!std::is_convertible_v<T, std::string> && requires { *element; }) {
    return element ? ElementText(*element) : std::string();
  } else {
    return fmt::to_string(element);
  }
}

}  // namespace Velkor::Tools::Extensions

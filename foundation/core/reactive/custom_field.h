#pragma once

#include <string>

namespace foundation {

/// A value with a name.
template <class T>
struct CustomField {
  std::string Key;
  T Value{};
};

}  // namespace foundation

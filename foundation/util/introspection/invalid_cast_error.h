#pragma once

#include <stdexcept>

namespace Velkor {

/// Thrown when a value or an object is taken for a type that it is not.
class InvalidCastError final : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace Velkor

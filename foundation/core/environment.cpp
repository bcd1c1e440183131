#include "foundation/core/environment.h"

#include <array>

#include <fmt/format.h>

namespace foundation {

std::string_view NameOf(ENVIRONMENT environment) {
  static constexpr std::array<std::string_view, 3> kNames = {"STAGE", "PRODUCTION", "LOCAL"};
  return kNames.at(static_cast<std::size_t>(environment));
}

std::string NameInEnvironment(std::string_view name, OptionalEnvironment environment) {
  const ENVIRONMENT chosen = environment.value_or(GetEnvironment());
  return chosen == ENVIRONMENT::PRODUCTION ? std::string(name) : fmt::format("{}_{}", NameOf(chosen), name);
}

}  // namespace foundation

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

/// Which backend the application talks to. Each has cache keys and data files of its own.
enum class ENVIRONMENT { STAGE, PRODUCTION, LOCAL };

/// None stands for the current one.
using OptionalEnvironment = std::optional<ENVIRONMENT>;

/// The environment that names cache keys and data files when a caller gives none.
constexpr ENVIRONMENT GetEnvironment() { return ENVIRONMENT::PRODUCTION; }

/// "STAGE", "PRODUCTION" or "LOCAL".
std::string_view NameOf(ENVIRONMENT environment);

/// `name` itself in production, and "STAGE_name" or "LOCAL_name" elsewhere.
std::string NameInEnvironment(std::string_view name, OptionalEnvironment environment);

}  // namespace foundation

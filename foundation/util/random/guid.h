#pragma once

#include <string>

namespace foundation {

/// A random GUID of version 4, as 36 lower-case characters with hyphens. Unique enough for tickets and click
/// ids; not for secrets.
std::string NewGuid();

}  // namespace foundation

#pragma once

#include <string>

#include "sdk/core/names.h"

namespace sdk {

/// Compact JSON that is fit for a log: tokens and passwords are masked at any depth.
std::string MaskedText(const JSONNode& json);

}  // namespace sdk

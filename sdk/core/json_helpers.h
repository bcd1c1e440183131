#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/names.h"

namespace sdk {

/// A new object that shares the members of `object`, but for the keys in `without`.
JSONObject CopyOf(const JSONObject& object, std::initializer_list<std::string_view> without = {});

/// Compact JSON that is fit for a log: tokens and passwords are masked at any depth.
std::string MaskedText(const JSONNode& json);

/// For the few texts whose absence differs from their being empty.
std::optional<std::string> TextOrNone(const JSONNode& node);

/// The text of each of an array's elements.
std::vector<std::string> TextsOf(const JSONNode& array);

}  // namespace sdk

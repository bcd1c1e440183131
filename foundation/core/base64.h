#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::span<const std::uint8_t> bytes);

/// None unless `text` is padded Base64. White space is skipped.
std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text);

}  // namespace foundation

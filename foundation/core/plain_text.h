#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers, bools and bytes as text, the same whatever the device's language.
namespace foundation {

/// At most 15 significant digits: "0.1", "1709553600000", "1E+15", "1.5E-05", "NaN", "-Infinity".
std::string NumberText(double value);
void AppendNumberText(std::string& text, double value);

/// A sign, digits with a fraction and an exponent, each optional, amid white space; none for anything else.
/// What is too large gives the largest number there is.
std::optional<double> ParseNumber(std::string_view text);

/// "true" or "false" in any letter case, amid white space.
std::optional<bool> ParseBool(std::string_view text);

/// From "0A-ff-10"; none unless every part between the dashes is a hexadecimal byte.
std::optional<std::vector<std::uint8_t>> ParseHexPairs(std::string_view text);

}  // namespace foundation

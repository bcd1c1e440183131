#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers and bools as text, the same whatever the device's language.
namespace foundation {

/// At most 15 significant digits: "0.1", "1709553600000", "1E+15", "1.5E-05", "NaN", "-Infinity".
std::string NumberText(double value);
void AppendNumberText(std::string& text, double value);

/// A sign, digits with a fraction and an exponent, each optional, amid white space; none for anything else.
/// What is too large gives the largest number there is.
std::optional<double> ParseNumber(std::string_view text);

/// "true" or "false" in any letter case, amid white space.
std::optional<bool> ParseBool(std::string_view text);

/// Hexadecimal bytes joined by dashes, "0A-1B-FF"; none for anything else.
std::optional<std::vector<std::uint8_t>> ParseHexPairs(std::string_view text);

// These three know the letter cases of ASCII only.
bool EqualIgnoringCase(std::string_view a, std::string_view b);
std::string ToLower(std::string text);
std::string ToUpper(std::string text);

/// With each `mark` that it held replaced. `mark` must not be empty.
std::string Replaced(std::string text, std::string_view mark, std::string_view replacement);
std::string_view Trimmed(std::string_view text);

}  // namespace foundation

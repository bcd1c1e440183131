#include "foundation/core/plain_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/text.h"

namespace foundation {
namespace {

constexpr int kSignificantDigits = 15;
constexpr double kFirstWithExponent = 1e15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The nearest number to an unsigned one that lies beyond either end of the range.
double Saturated(std::string_view digits) {
  const auto exponent = digits.find_first_of("eE");
  const bool tiny = exponent != std::string_view::npos ? digits[exponent + 1] == '-'
                                                       : digits[digits.find_first_not_of('0')] == '.';
  return tiny ? 0 : std::numeric_limits<double>::max();
}

}  // namespace

std::string NumberText(double value) {
  std::string text;
  AppendNumberText(text, value);
  return text;
}

void AppendNumberText(std::string& text, double value) {
  if (!std::isfinite(value)) {
    text += std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    return;
  }
  char digits[32];
  char* end = nullptr;
  if (std::abs(value) < kFirstWithExponent && value == std::trunc(value)) {
    end = std::to_chars(digits, std::end(digits), static_cast<std::int64_t>(value)).ptr;
  } else {
    end = std::to_chars(digits, std::end(digits), value, std::chars_format::general, kSignificantDigits).ptr;
    std::replace(digits, end, 'e', 'E');
  }
  text.append(digits, static_cast<std::size_t>(end - digits));
}

std::optional<double> ParseNumber(std::string_view text) {
  text = engine::Trimmed(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // The library would also take "inf", "nan" and a second sign.
  if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return std::nullopt;

  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end != text.data() + text.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) value = Saturated(text);
  return negative ? -value : value;
}

std::optional<bool> ParseBool(std::string_view text) {
  text = engine::Trimmed(text);
  if (engine::EqualIgnoringCase(text, "true")) return true;
  if (engine::EqualIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ParseHexPairs(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  while (true) {
    const std::size_t dash = text.find('-');
    const auto byte = engine::ParseExactly<std::uint8_t>(text.substr(0, dash), 16);
    if (!byte) return std::nullopt;
    bytes.push_back(*byte);
    if (dash == std::string_view::npos) return bytes;
    text.remove_prefix(dash + 1);
  }
}

}  // namespace foundation

#include "foundation/core/plain_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace foundation {
namespace {

constexpr int kSignificantDigits = 15;
constexpr double kFirstWithExponent = 1e15;

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Raised(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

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
  text = Trimmed(text);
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
  text = Trimmed(text);
  if (EqualIgnoringCase(text, "true")) return true;
  if (EqualIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ParseHexPairs(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  const char* const end = text.data() + text.size();
  for (const char* pair = text.data();;) {
    const auto [rest, error] = std::from_chars(pair, end, bytes.emplace_back(), 16);
    if (error != std::errc() || (rest != end && *rest != '-')) return std::nullopt;
    if (rest == end) return bytes;
    pair = rest + 1;
  }
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lowered, Lowered);
}

std::string ToLower(std::string text) {
  std::ranges::transform(text, text.begin(), Lowered);
  return text;
}

std::string ToUpper(std::string text) {
  std::ranges::transform(text, text.begin(), Raised);
  return text;
}

std::string Replaced(std::string text, std::string_view mark, std::string_view replacement) {
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + replacement.size())) {
    text.replace(at, mark.size(), replacement);
  }
  return text;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace foundation

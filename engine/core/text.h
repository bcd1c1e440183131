#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

// Small operations on UTF-8 text. None depends on the device's language.
namespace engine {

/// Without the white space at either end.
std::string_view Trimmed(std::string_view text);

/// With each `mark` replaced. What is put in is not searched again, and an empty mark matches nothing.
std::string Replaced(std::string text, std::string_view mark, std::string_view replacement);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// For the words of a format or a protocol: only ASCII letters match their other case.
bool EqualIgnoringCase(std::string_view a, std::string_view b);
bool LessIgnoringCase(std::string_view a, std::string_view b);

/// The number that is all of `text`, with no "+" and no white space. None for anything else, and for one that
/// the type cannot hold. An integer may be given a `base`.
template <class Number>
std::optional<Number> ParseExactly(std::string_view text, auto... base) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace engine

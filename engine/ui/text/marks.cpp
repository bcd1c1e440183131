/*
 * Turns a string with angle-bracket marks into a flat list of characters, each with the emphasis
 * in force where it stands. The text is eaten from the front while one current emphasis is carried
 * along: a mark that is understood changes it and is dropped, anything else is taken as a
 * character. There is no stack, so a closing mark goes back to the plain emphasis, not to that of
 * an enclosing mark.
 */
#include "engine/ui/text/marks.h"

#include <cstdint>

#include "engine/core/text.h"
#include "engine/core/utf8.h"

namespace engine::ui {
namespace {

/// From "#ff5d73".
std::optional<std::uint32_t> ParseHex(std::string_view text, std::size_t digits) {
  // The size is tested first, so `front` is not reached on an empty text.
  if (text.size() != digits + 1 || text.front() != '#') return std::nullopt;
  return ParseExactly<std::uint32_t>(text.substr(1), 16);
}

std::optional<float> ParseSize(std::string_view text, float plainSize) {
  const bool relative = text.ends_with('%');
  // `relative` counts as 1 here, which cuts off the percent sign.
  const auto number = ParseExactly<float>(text.substr(0, text.size() - relative));
  if (!number || !std::isfinite(*number) || *number <= 0) return std::nullopt;
  // With a plain size of 24, "150%" gives 36.
  return relative ? plainSize * *number / 100 : *number;
}

/// `mark` is what stands between the angle brackets. False when it means nothing.
bool Apply(std::string_view mark, const Emphasis& plain, Emphasis& current) {
  const std::string_view name = mark.substr(0, mark.find('='));
  // Without a '=' the name is the whole mark, and the clamp makes the value empty where `substr`
  // would otherwise throw.
  const std::string_view value = mark.substr(std::min(name.size() + 1, mark.size()));
  if (mark == "b" || mark == "/b") {
    current.bold = mark == "b" || plain.bold;
  } else if (mark == "/size") {
    current.size = plain.size;
  } else if (mark == "/alpha") {
    current.alpha = plain.alpha;
  } else if (mark == "/color") {
    current.color = plain.color;
  } else if (const auto size = ParseSize(value, plain.size); name == "size" && size) {
    current.size = *size;
  } else if (const auto alpha = ParseHex(value, 2); name == "alpha" && alpha) {
    current.alpha = static_cast<float>(*alpha) / 255;
  } else if (const auto rgb = ParseHex(value, 6); name == "color" && rgb) {
    current.color = Color::Hex(*rgb);
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::vector<MarkedCharacter> ReadMarkedText(std::string_view text, const Emphasis& plain, bool readsMarks) {
  std::vector<MarkedCharacter> characters;
  Emphasis current = plain;
  while (!text.empty()) {
    const std::size_t end = readsMarks && text.front() == '<' ? text.find('>') : std::string_view::npos;
    // When the mark means nothing, only its '<' is taken as text and reading resumes right behind
    // it. In "<x<b>" the "<b>" therefore still counts.
    if (end != std::string_view::npos && Apply(text.substr(1, end - 1), plain, current)) {
      text.remove_prefix(end + 1);
    } else {
      characters.push_back({TakeCharacter(text), current});
    }
  }
  return characters;
}

}  // namespace engine::ui

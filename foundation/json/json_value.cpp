/*
 * Gives JSON values their shared text conversions: numbers and flags are read through `Text` and
 * written through `SetText`, so a kind that overrides those two gets the rest, and strings are
 * escaped for output here.
 */
#include "foundation/json/json_value.h"

#include <fmt/format.h>

#include "foundation/core/plain_text.h"

namespace Velkor::Libs::JSON::detail {
namespace {

// The cast keeps UTF-8 bytes from 0x80 up, negative where `char` is signed, from passing as
// control characters.
bool NeedsEscape(char c) { return static_cast<unsigned char>(c) < ' ' || c == '"' || c == '\\'; }

void AppendEscape(std::string& text, char c) {
  constexpr std::string_view kCharacters = "\"\\\b\t\n\f\r";
  constexpr std::string_view kLetters = "\"\\btnfr";
  text += '\\';
  if (const auto known = kCharacters.find(c); known != std::string_view::npos) {
    text += kLetters[known];
  } else {
    text += fmt::format("u{:04X}", static_cast<int>(c));
  }
}

}  // namespace

double JSONValue::ReadNumber() { return foundation::ParseNumber(Text()).value_or(0); }

void JSONValue::WriteNumber(double number) { SetText(foundation::NumberText(number)); }

bool JSONValue::ReadBool() {
  const std::string text = Text();
  // Text that is no flag counts as true unless it is empty.
  return foundation::ParseBool(text).value_or(!text.empty());
}

std::string JSONValue::CompactText() const {
  std::string text;
  Write(text, {});
  return text;
}

void AppendEscaped(std::string& text, std::string_view raw) {
  std::size_t copied = 0;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (!NeedsEscape(raw[i])) continue;
    text += raw.substr(copied, i - copied);
    AppendEscape(text, raw[i]);
    copied = i + 1;
  }
  text += raw.substr(copied);
}

}  // namespace Velkor::Libs::JSON::detail

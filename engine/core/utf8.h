/*
 * Reads and writes UTF-8 one character at a time. The reader shortens the view it is given, so
 * repeating it until the view is empty walks a whole text.
 */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xfffd;

inline bool ContinuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

/// Takes the first character off a text that is not empty. Bytes that are no UTF-8 read as the replacement
/// character.
inline char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // 0x80 to 0xbf only continue a character, 0xc0 and 0xc1 could only begin overlong forms, and
  // 0xf5 upwards lies beyond Unicode.
  if (lead < 0xc2 || lead > 0xf4) return kReplacementCharacter;

  const int following = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
  char32_t character = lead & (0x3f >> following);
  for (int i = 0; i < following; ++i) {
    // The byte that does not fit stays in the view and is read as the next lead.
    if (text.empty() || !ContinuesCharacter(text.front())) return kReplacementCharacter;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character;
}

inline void AppendCharacter(std::string& text, char32_t character) {
  if (character < 0x80) return text.push_back(static_cast<char>(character));
  const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  // For 0xe9 `following` is 1: the low byte of 0xff80 >> 1 is 0xc0, and 0xe9 >> 6 adds 3, giving
  // 0xc3. The loop then appends 0xa9.
  text += static_cast<char>(0xff80 >> following | character >> 6 * following);
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
}

}  // namespace engine

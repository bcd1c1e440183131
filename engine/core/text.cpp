/*
 * Trims, replaces, changes case and compares. Changing case takes the text apart into characters
 * and appends each changed one to a new string, while the comparisons go byte by byte and fold
 * only A to Z, which leaves the bytes of other UTF-8 characters as they are.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <locale>

#include "engine/core/utf8.h"

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
char LoweredAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Each character becomes exactly one other, so "ß" cannot turn into "SS".
std::string WithEachLetter(std::string_view text, wchar_t (*change)(wchar_t, const std::locale&)) {
  // Built into the C library: the cases of all Unicode, without any one language's exceptions.
  static const std::locale kUnicode("C.UTF-8");
  std::string changed;
  while (!text.empty()) AppendCharacter(changed, change(static_cast<wchar_t>(TakeCharacter(text)), kUnicode));
  return changed;
}

}  // namespace

// The result is a view into the caller's characters and must not outlive them.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string Replaced(std::string text, std::string_view mark, std::string_view replacement) {
  // `find` reports an empty mark at every position, so the loop below might never end.
  if (mark.empty()) return text;
  // The search goes on behind what was put in: replacing "a" by "aa" turns "aba" into "aaba", then
  // "aabaa", and stops.
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + replacement.size())) {
    text.replace(at, mark.size(), replacement);
  }
  return text;
}

std::string ToLower(std::string_view text) {
  return WithEachLetter(text,
                        [](wchar_t letter, const std::locale& cases) { return std::tolower(letter, cases); });
}

std::string ToUpper(std::string_view text) {
  return WithEachLetter(text,
                        [](wchar_t letter, const std::locale& cases) { return std::toupper(letter, cases); });
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, LoweredAscii, LoweredAscii);
}

bool LessIgnoringCase(std::string_view a, std::string_view b) {
  // A text sorts before a longer one that it begins: "ab" comes before "ABC".
  return std::ranges::lexicographical_compare(a, b, {}, LoweredAscii, LoweredAscii);
}

}  // namespace engine

/*
 * Takes JSON text apart while leaving numbers as text. `Elements` cuts an array at its outer
 * commas, and `Read` then reads each piece by its type.
 */
#include "sdk/core/user_data/value_text.h"

#include <stdexcept>

namespace sdk::ValueText {

void Refuse(std::string_view text, std::string_view wanted) {
  throw std::invalid_argument(fmt::format("The stored value {} is not {}", text, wanted));
}

std::string Unquoted(std::string_view text) {
  // The reader takes nothing but containers.
  return text.starts_with('"') ? JSONNode::Parse(fmt::format("[{}]", text))[0].ToText() : std::string(text);
}

std::vector<std::string> Elements(std::string_view array) {
  if (!array.starts_with('[') || !array.ends_with(']')) Refuse(array, "a list");
  // The loop would make one empty element of it.
  if (array == "[]") return {};
  std::vector<std::string> elements(1);
  int depth = 0;
  bool quoted = false;
  bool escaped = false;
  for (char c : array.substr(1, array.size() - 2)) {
    if (quoted) {
      // A quote that follows a backslash does not end the string, unless that backslash is itself
      // escaped.
      quoted = escaped || c != '"';
      escaped = !escaped && c == '\\';
    } else if (c == ',' && depth == 0) {
      // Only an outer comma gets here: `[1,[2,3],"x,y"]` gives `1`, `[2,3]` and `"x,y"`.
      elements.emplace_back();
      continue;
    } else {
      quoted = c == '"';
      if (c == '[' || c == '{') ++depth;
      if (c == ']' || c == '}') --depth;
    }
    elements.back() += c;
  }
  return elements;
}

}  // namespace sdk::ValueText

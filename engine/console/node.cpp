/*
 * Builds the rows of a console page and carries out what the user does to them. Rows hold closures
 * that read and write the game's values, so nothing is stored here but the tree. Press and Submit
 * call those closures, which may clear the tree they came from.
 */
#include "engine/console/node.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/reflection/registry.h"
#include "engine/ui/text/marks.h"

namespace engine::console {
namespace {

// Compares character by character after reading, so marks in the label do not count, while `plain`
// is taken as it stands.
bool ReadsAs(std::string_view marked, std::string_view plain) {
  using ui::MarkedCharacter;
  return std::ranges::equal(ui::ReadMarkedText(marked, {}, true), ui::ReadMarkedText(plain, {}, false), {},
                            &MarkedCharacter::character, &MarkedCharacter::character);
}

}  // namespace

Node& Node::AddText(Reader text, Color textColor) {
  return Add({.kind = Kind::Text, .color = textColor, .read = std::move(text)});
}

Node& Node::AddText(std::string text, Color textColor) {
  return AddText([text = std::move(text)] { return text; }, textColor);
}

Node& Node::AddButton(std::string text, std::function<void(Node&)> action) {
  return Add({.kind = Kind::Button, .label = std::move(text), .onPress = std::move(action)});
}

Node& Node::AddInput(Kind inputKind, std::string name, Reader reader, Writer writer) {
  return Add(
      {.kind = inputKind, .label = std::move(name), .read = std::move(reader), .write = std::move(writer)});
}

// Depth first: a child's own label is tried before the rows under it, and those before its next
// sibling.
Node* Node::Find(std::string_view name) {
  for (Node& child : children) {
    if (ReadsAs(child.label, name)) return &child;
    if (Node* found = child.Find(name)) return found;
  }
  return nullptr;
}

void Node::CollapseChildren() {
  for (Node& child : children) {
    child.expanded = false;
    child.CollapseChildren();
  }
}

bool Node::checked() const {
  // Text that yields no bool counts as unchecked.
  const std::any flag = reflection::TypeOf<bool>().Parse(value());
  return flag.has_value() && std::any_cast<bool>(flag);
}

// Both call a copy, which outlives the node.
void Node::Press() {
  const auto action = onPress;
  action(*this);
}

void Node::Submit(const std::string& text) const {
  const Writer action = write;
  action(text);
}

Color UniqueColor(std::string_view text) {
  constexpr std::array kColors{0xff9aa8U, 0xffd966U, 0x6ee7ddU, 0x7fe8b6U, 0xbfa3ffU, 0x8fc7ffU, 0xffb380U};
  // The sum of the characters picks one of seven: "ab" gives 97 + 98 = 195, and 195 % 7 = 6, the
  // last colour. "ba" gets the same one.
  return Color::Hex(kColors[std::accumulate(text.begin(), text.end(), 0U) % kColors.size()]);
}

}  // namespace engine::console

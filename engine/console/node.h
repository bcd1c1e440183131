#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace engine::console {

/// One row of a console view, and the rows under it, which it owns. It says what is shown and what using it
/// does, and nothing of how it is drawn. Texts and buttons may hold the marks that a label reads.
struct Node {
  enum class Kind { Category, Text, LogLine, Button, Checkbox, NumberInput, TextInput, DropDown };
  using Reader = std::function<std::string()>;
  using Writer = std::function<void(const std::string&)>;

  // A child keeps its address until its parent is cleared.
  Node& Add(Node child) { return children.emplace_back(std::move(child)); }
  Node& AddCategory(std::string name) { return Add({.label = std::move(name)}); }
  Node& AddText(Reader text, Color textColor = kWhite);
  Node& AddText(std::string text, Color textColor = kWhite);
  Node& AddButton(std::string text, std::function<void(Node&)> action);
  /// A checkbox reads and writes "True" and "False".
  Node& AddInput(Kind inputKind, std::string name, Reader reader, Writer writer);

  /// The first node at any depth whose label, without its marks, is `name`; null when there is none.
  Node* Find(std::string_view name);
  void CollapseChildren();

  std::string value() const { return read ? read() : std::string(); }
  bool checked() const;

  // What the user does. Each may clear the view, and this node with it.
  void Press();
  void Submit(const std::string& text) const;
  void Toggle() const { Submit(checked() ? "False" : "True"); }

  Kind kind = Kind::Category;
  std::string label;
  Color color = kWhite;
  /// Asked in every frame that shows the node, so that it follows the running game.
  Reader read;
  Writer write;
  std::function<void(Node&)> onPress;
  /// Of a drop-down.
  std::vector<std::string> options;
  /// The object that the row stands for, if any.
  Ref<SceneObject> data;
  bool expanded = true;
  std::list<Node> children;

  // Kept by the window.
  /// What has been typed and not submitted yet.
  std::optional<std::string> draft;
  /// Where its control was last drawn, in window pixels from the bottom left.
  Vec2 centre{0};
};

/// Puts the lesser part of a label in the background, up to `kFullMark`.
inline constexpr const char* kFaintMark = "<alpha=#66>";
inline constexpr const char* kFullMark = "<alpha=#FF>";

/// A light colour that is always the same for one text.
Color UniqueColor(std::string_view text);

}  // namespace engine::console

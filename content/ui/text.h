#pragma once

#include <string>

#include "content/ui/element.h"
#include "engine/ui/label.h"

namespace content {

/// A label: white, bold and centred, and smaller where its text would not fit. It begins one line tall and as
/// wide as its parent but for the margins.
class Text final : public Placed<Text> {
 public:
  /// Shows an entry of the language table, and is named by its key.
  Text(engine::SceneObject& parent, const std::string& key, float size = theme::kBody);
  /// For numbers and names, and for what the game fills in.
  static Text Literal(engine::SceneObject& parent, std::string name, std::string text,
                      float size = theme::kBody);

  ui::Label& label() const { return object().Require<ui::Label>(); }

  Text Colored(engine::Color color) const;
  /// `Aligned(ui::kLeftSide)`.
  Text Aligned(engine::Vec2 alignment) const;
  /// Running text, in the lighter weight and on as many lines as it needs.
  Text Wrapped() const;
  Text Shadowed(engine::Color color = theme::kInk.WithAlpha(.4f)) const;
  Text Outlined(engine::Color color = theme::kInk) const;
  /// Both, in solid ink: it reads over any part of the world.
  Text Embossed() const { return Outlined().Shadowed(theme::kInk); }
  /// Extra room between the letters, in ems.
  Text Spaced(float tracking = .12f) const;

 private:
  explicit Text(engine::SceneObject& object) : Placed(object) {}

  template <class Change>
  Text Restyled(Change change) const;
};

}  // namespace content

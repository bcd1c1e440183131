/*
 * Makes labels and restyles them through chained calls. Each style change goes through `Restyled`,
 * which edits a copy of the label's whole style and sets it back, so earlier changes are kept.
 */
#include "content/ui/text.h"

namespace content {

using engine::Color;
using engine::SceneObject;

// The label starts with no text and with the key as its object's name; the key is set afterwards.
Text::Text(SceneObject& parent, const std::string& key, float size) : Text(Literal(parent, key, {}, size)) {
  label().SetKey(key);
}

Text Text::Literal(SceneObject& parent, std::string name, std::string text, float size) {
  const Text made(parent.AddChild(std::move(name)));
  made.Add<ui::Label>(std::move(text), ui::TextStyle{.size = size});
  const float width = made.widget().size().x;
  // The margins take 44 units, but never more than a fifth of the width: 540 gives 496, while 100
  // gives 80 and not 56.
  return made.Sized(std::max(width - 2 * theme::kMargin, width * .8f), size);
}

template <class Change>
Text Text::Restyled(Change change) const {
  ui::TextStyle style = label().style();
  change(style);
  label().SetStyle(style);
  return *this;
}

Text Text::Colored(Color color) const {
  label().SetColor(color);
  return *this;
}

Text Text::Aligned(engine::Vec2 alignment) const {
  return Restyled([&](ui::TextStyle& style) { style.alignment = alignment; });
}

Text Text::Wrapped() const {
  return Restyled([](ui::TextStyle& style) {
    style.wraps = true;
    style.bold = false;
  });
}

Text Text::Shadowed(Color color) const {
  return Restyled([&](ui::TextStyle& style) {
    style.shadowColor = color;
    // Whole units, growing with the text: size 25 drops the shadow by 2, size 46 by 3.
    style.shadowOffset = {0, -std::round(1 + style.size / 30)};
  });
}

Text Text::Outlined(Color color) const {
  return Restyled([&](ui::TextStyle& style) {
    style.outlineColor = color;
    style.outlineWidth = 2 + style.size / 45;
  });
}

Text Text::Spaced(float tracking) const {
  return Restyled([&](ui::TextStyle& style) { style.tracking = tracking; });
}

}  // namespace content

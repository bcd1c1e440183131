#pragma once

#include "content/ui/panel.h"
#include "content/ui/text.h"
#include "engine/ui/button.h"

namespace content {

/// A button whose face sinks onto its lip when pressed, and turns grey while it is not interactable:
///
///     Button(panel, "chest_room.open", Tone::Ad).WithIcon(Symbol::Ad).Below(keyBar).OnClick(wrapper,
///     &Wrapper::Open);
class Button final : public Placed<Button> {
 public:
  static inline const engine::Vec2 kSize{340, 84};

  /// Shows an entry of the language table, and is named by its key.
  Button(engine::SceneObject& parent, const std::string& key, Tone tone);
  /// With an empty row to fill.
  static Button Blank(engine::SceneObject& parent, std::string name, Tone tone);
  /// Small and square, with only an icon.
  static Button OfIcon(engine::SceneObject& parent, std::string name, Symbol symbol, Tone tone = Tone::Light);

  ui::Button& button() const { return object().Require<ui::Button>(); }
  /// What sinks, and the row in the middle of it.
  Box face() const;
  Box row() const;
  /// The first one in the row.
  ui::Label& label() const;

  /// In front of what the row holds.
  Button WithIcon(Symbol symbol, float size = 40) const;
  Button WithTextSize(float size) const;
  // These two append to the row, in the button's own colours: `AddIcon(Symbol::Coin)`, `AddText("Price",
  // "500")`.
  Panel AddIcon(Symbol symbol, float size = 36) const;
  Text AddText(std::string name, std::string text = {}, float size = theme::kLarge) const;

  /// Takes what `Event::Add` does: a component, its method and any arguments, or a function. Handlers run in
  /// the order they were given.
  template <class... Handler>
  Button OnClick(Handler&&... handler) const {
    button().OnClick.Add(std::forward<Handler>(handler)...);
    return *this;
  }

 private:
  Button(engine::SceneObject& object, Tone tone) : Placed(object), _tone(tone) {}

  Tone _tone;
};

}  // namespace content

#pragma once

#include "content/ui/button.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace content {

/// An element that is one of the engine's controls.
template <class Control>
class ControlElement final : public Placed<ControlElement<Control>> {
 public:
  using Placed<ControlElement>::Placed;

  Control& control() const { return this->object().template Require<Control>(); }
};

/// From 0 to 1. Its child "Fill" is a filled image.
ControlElement<ui::Slider> ProgressBar(engine::SceneObject& parent, std::string name,
                                       engine::Color fill = theme::kYellow,
                                       engine::Color track = theme::kGlass);
/// The same with a knob, for the player to move.
ControlElement<ui::Slider> SliderBar(engine::SceneObject& parent, std::string name);
ControlElement<ui::Toggle> CheckBox(engine::SceneObject& parent, std::string name);
/// One of a paged scroller's dots.
ControlElement<ui::Toggle> PageDot(engine::SceneObject& parent);
ControlElement<ui::InputField> TextField(engine::SceneObject& parent, std::string name);
ControlElement<ui::DropDown> Choice(engine::SceneObject& parent, std::string name,
                                    std::vector<std::string> options);

/// A line of a list that is one wide button: an icon, a text, and room on the right for a switch or a value.
struct ListLine {
  static inline const engine::Vec2 kSize{412, 68};

  ListLine(engine::SceneObject& parent, const std::string& key, Symbol symbol);

  /// An image that shows `SwitchSprite(true)`.
  Panel AddSwitch() const;
  Panel AddArrow() const;

  Button button;
  Text text;
};

}  // namespace content

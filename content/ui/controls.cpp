/*
 * Assembles the engine's controls from panels, icons and texts: each function builds the visible
 * parts, adds the control component to the outer panel and hands it the parts it drives. The
 * result wraps that same outer object, so a caller can place it and reach its control. SliderBar
 * is built on ProgressBar, and the boxed controls share Field and FieldText. ListLine instead
 * starts from a blank button and lays its parts out on the face.
 */
#include "content/ui/controls.h"

namespace content {
namespace {

using engine::Color;
using engine::kWhite;
using engine::SceneObject;

constexpr float kInset = 16;
constexpr float kFieldRadius = 12;

// The sunken box behind check boxes, text fields and choices. The size is a default that a caller
// may replace, as CheckBox does.
Panel Field(SceneObject& parent, std::string name) {
  return Panel(parent, std::move(name), theme::kSunk, kFieldRadius).Sized(340, 52).Solid();
}

ui::Label& FieldText(SceneObject& field) {
  return Text::Literal(field, "Text", {}).Filling(kInset).Aligned(ui::kLeftSide).label();
}

}  // namespace

ControlElement<ui::Slider> ProgressBar(SceneObject& parent, std::string name, Color fill, Color track) {
  const Panel bar = Panel(parent, std::move(name), track, Panel::kRound).Sized(360, 22);
  auto& slider = bar.Add<ui::Slider>();
  // A progress bar only shows a value, so the player must not be able to drag it; SliderBar
  // switches this back on.
  slider.SetInteractable(false);
  // The margin of 3 leaves a rim of track around the fill, which is 16 high in a bar of 22.
  slider.SetFill(Panel(bar, "Fill", engine::Lerp(fill, kWhite, .25f), Panel::kRound)
                     .FadingTo(fill)
                     .Filling(3, 3)
                     .image());
  return ControlElement<ui::Slider>(bar.object());
}

ControlElement<ui::Slider> SliderBar(SceneObject& parent, std::string name) {
  const auto bar = ProgressBar(parent, std::move(name), theme::kTeal, theme::kSunk);
  // The bar was built for show, so its track has to be made to take the pointer before it can be
  // used as a slider.
  bar.object().Require<ui::Image>().SetBlocksPointer(true);
  bar.control().SetInteractable(true);
  // At 36 the knob stands 7 above and below the track of 22.
  bar.control().SetHandle(Panel(bar, "Knob", kWhite, Panel::kRound).Sized(36, 36).Solid().widget());
  return bar;
}

ControlElement<ui::Toggle> CheckBox(SceneObject& parent, std::string name) {
  const Panel box = Field(parent, std::move(name)).Sized(44, 44);
  box.Add<ui::Toggle>().SetMark(Icon(box, Symbol::Check, 30, theme::kGreen));
  return ControlElement<ui::Toggle>(box.object());
}

ControlElement<ui::Toggle> PageDot(SceneObject& parent) {
  const Panel dot = Panel(parent, "Dot", kWhite.WithAlpha(.3f), Panel::kRound).Sized(13, 13);
  // The mark is opaque white over a dot of .3 alpha, so the page in view stands out.
  dot.Add<ui::Toggle>().SetMark(Panel(dot, "Lit", kWhite, Panel::kRound));
  return ControlElement<ui::Toggle>(dot.object());
}

ControlElement<ui::InputField> TextField(SceneObject& parent, std::string name) {
  const Panel field = Field(parent, std::move(name));
  field.Add<ui::InputField>()._label = FieldText(field);
  return ControlElement<ui::InputField>(field.object());
}

ControlElement<ui::DropDown> Choice(SceneObject& parent, std::string name, std::vector<std::string> options) {
  const Panel field = Field(parent, std::move(name));
  auto& choice = field.Add<ui::DropDown>();
  // The caption and colour are set before the options are given.
  choice._caption = FieldText(field);
  choice._listColor = theme::kRaised;
  choice.SetOptions(std::move(options));
  // The Next symbol points right, and a turn of -90 degrees makes it point down.
  Icon(field, Symbol::Next, 22, theme::kMuted)
      .At(ui::kRightSide, -kInset)
      .object()
      .transform()
      .SetLocalRotation(engine::FromEuler({0, 0, -90}));
  return ControlElement<ui::DropDown>(field.object());
}

// The text is built on the button's face, so `button` must stay declared before `text`: members
// are initialised in the order of their declaration. The key names the button too, and the text is
// renamed "Label" below.
ListLine::ListLine(SceneObject& parent, const std::string& key, Symbol symbol)
    : button(Button::Blank(parent, key, Tone::Plain).Sized(kSize.x, kSize.y)), text(button.face(), key, 27) {
  const Panel icon = Icon(button.face(), symbol, 32, theme::kTeal).At(ui::kLeftSide, kInset + 2);
  // The size comes before RightOf, which measures it. The icon spans 18 to 50, so the text runs
  // from 64 to 314 and leaves 98 of the line's 412 for a switch or an arrow.
  text.Named("Label").Aligned(ui::kLeftSide).Sized(250, kSize.y / 2).RightOf(icon, 14);
}

Panel ListLine::AddSwitch() const {
  return SpriteImage(button.face(), "Switch", SwitchSprite(true), kSwitchSize).At(ui::kRightSide, -12);
}

Panel ListLine::AddArrow() const {
  return Icon(button.face(), Symbol::Next, 22, theme::kMuted).At(ui::kRightSide, -kInset);
}

}  // namespace content

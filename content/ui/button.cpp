/*
 * Builds a button as a small tree: a root that takes the pointer, a lip, a face over it, and a row
 * in the face for icons and texts. Blank makes that tree and hands its parts to ButtonLook, which
 * animates them; the other ways to make a button start from it. A Button holds only its object and
 * tone, so later calls find the parts again by child name and take their colours from the tone.
 */
#include "content/ui/button.h"

#include "content/ui/button_look.h"
#include "engine/ui/layout.h"

namespace content {
namespace {

using engine::SceneObject;

constexpr float kIconButtonSize = 60;
constexpr float kRowSpacing = 10;
constexpr float kRowPadding = 14;
constexpr float kQuietHeight = 56;
constexpr float kQuietTextSize = 28;

}  // namespace

// The label starts empty and SetKey then gives it its text from the language table.
Button::Button(SceneObject& parent, const std::string& key, Tone tone) : Button(Blank(parent, key, tone)) {
  AddText("Label", {}, tone == Tone::Quiet ? kQuietTextSize : theme::kLarge).label().SetKey(key);
}

Button Button::Blank(SceneObject& parent, std::string name, Tone tone) {
  const Button made = Button(parent.AddChild(std::move(name)), tone)
                          .Sized(kSize.x, tone == Tone::Quiet ? kQuietHeight : kSize.y);
  // The area that is hit stays put while the face sinks.
  made.Add<ui::Image>(engine::kClear);

  const ToneColors colors = ColorsOf(tone);
  const float lipHeight = colors.lip.a > 0 ? ButtonLook::kLipHeight : 0;
  const float radius = tone == Tone::Glass ? Panel::kRound : theme::kRadius - 2;
  const Panel lip(made, "Lip", colors.lip, radius);
  // Lip and face are each cut short by the lip's height, at opposite ends. On a button 84 high
  // with a lip of 7, the lip covers 0 to 77 and the face 7 to 84, so 7 of the lip shows below.
  lip.widget().SetOffsetMax({0, -lipHeight});
  const Panel face(made, "Face", colors.face, radius);
  face.widget().SetOffsetMin({0, lipHeight});
  const Box row = Row(face, "Row", kRowSpacing);
  row.object().Require<ui::RowLayout>()._padding = kRowPadding;

  auto& button = made.Add<ui::Button>();
  auto& content = row.Add<ui::CanvasGroup>();
  made.Add<ButtonLook>(tone, button, face.image(), lip.image(), content);
  return made;
}

Button Button::OfIcon(SceneObject& parent, std::string name, Symbol symbol, Tone tone) {
  return Blank(parent, std::move(name), tone)
      .Sized(kIconButtonSize, kIconButtonSize)
      .WithIcon(symbol, kIconButtonSize * (tone == Tone::Glass ? .62f : .48f));
}

// These paths must match the names that Blank gives its children.
Box Button::face() const { return Box(*object().FindChild("Face")); }
Box Button::row() const { return Box(*object().FindChild("Face/Row")); }
// Blank and OfIcon add no text, so AddText has to come before this or WithTextSize.
ui::Label& Button::label() const { return *engine::Ref(row().object().GetInChildren<ui::Label>()); }

Button Button::WithIcon(Symbol symbol, float size) const {
  // AddIcon appends to the row, so the icon is then moved to the front.
  AddIcon(symbol, size).object().SetSiblingIndex(0);
  return *this;
}

Button Button::WithTextSize(float size) const {
  ui::TextStyle style = label().style();
  style.size = size;
  label().SetStyle(style);
  return *this;
}

Panel Button::AddIcon(Symbol symbol, float size) const {
  // White as a tint leaves a coloured symbol as it was painted, while a white silhouette takes the
  // tone's ink.
  return Icon(row(), symbol, size, HasOwnColors(symbol) ? engine::kWhite : ColorsOf(_tone).ink);
}

Text Button::AddText(std::string name, std::string text, float size) const {
  const ToneColors colors = ColorsOf(_tone);
  const Text made = Text::Literal(row(), std::move(name), std::move(text), size).Colored(colors.ink);
  // Light has dark ink, and Glass and Quiet have no lip to take a shadow colour from, so these
  // three go without.
  const bool whiteOnColor = colors.lip.a > 0 && colors.ink == engine::kWhite;
  return whiteOnColor ? made.Shadowed(colors.lip.Shaded(.7f).WithAlpha(.6f)) : made;
}

}  // namespace content

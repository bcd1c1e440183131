/*
 * Does the anchor arithmetic behind the placing calls, and makes the plain containers that screens
 * are built from. Positions are worked out once, from where things are at the call, so moving a
 * sibling later does not bring its neighbours along.
 */
#include "content/ui/element.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace content {

using engine::SceneObject;
using engine::Vec2;

// The point kept in place is the middle of the anchors: the pinned spot itself for a pinned
// widget, the centre for one that fills its parent.
void Element::Resize(Vec2 size) const {
  const Vec2 spot = (widget().anchorMin() + widget().anchorMax()) / 2.f;
  widget().Pin(spot, glm::mix(widget().offsetMin(), widget().offsetMax(), spot), size);
}

// Takes the sibling's anchors and offsets as its own, so both must have the same parent. With the
// sibling's right edge at 50, a gap of 14 and a width of 250, the centre lands at 50 + 14 + 125 =
// 189 and the left edge at 64.
void Element::PlaceBeside(const Element& sibling, Vec2 side, float gap) const {
  const ui::Widget& other = sibling.widget();
  const Vec2 edge = ui::kCentre + side / 2.f;
  const Vec2 anchor = glm::mix(other.anchorMin(), other.anchorMax(), edge);
  const Vec2 size = widget().size();
  const Vec2 centre = glm::mix(other.offsetMin(), other.offsetMax(), edge) + side * (size / 2.f + gap);
  widget().SetAnchors(anchor, anchor).SetOffsets(centre - size / 2.f, centre + size / 2.f);
}

Box Screen(SceneObject& parent, std::string name, Order order) {
  return MakeScreen(parent.AddChild(std::move(name)), order);
}

Box MakeScreen(SceneObject& object, Order order) {
  const Box screen(object);
  screen.Add<ui::Canvas>(static_cast<int>(order));
  screen.Add<ui::CanvasGroup>();
  return screen;
}

Box Row(SceneObject& parent, std::string name, float spacing) {
  const Box row(parent, std::move(name));
  row.Add<ui::RowLayout>(spacing);
  return row;
}

Box Column(SceneObject& parent, std::string name, float spacing) {
  const Box column(parent, std::move(name));
  column.Add<ui::RowLayout>(spacing, ui::RowLayout::Direction::Downward);
  return column;
}

}  // namespace content

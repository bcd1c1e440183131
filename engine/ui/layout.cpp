/*
 * Places child widgets in a grid or a row by pinning each with an offset and a size. An Arrange
 * collects the children through Items(), weighs their lengths against the widget's own size, and
 * hands out what is left over by the alignment. Enabled layouts enlist in the engine's
 * CanvasStack, while RebuildNow arranges those around one object at once.
 */
#include "engine/ui/layout.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/label.h"

namespace engine::ui {
namespace {

// Rounds up: 7 by 3 gives 9 / 3 = 3. `by` must be above zero.
int DivideUp(int count, int by) { return (count + by - 1) / by; }

}  // namespace

void Layout::RebuildNow(SceneObject& object) {
  for (const auto& layout : object.GetAllInChildren<Layout>()) {
    if (layout->enabled()) layout->Arrange();
  }
  // From the nearest ancestor outward, after the layouts inside: a row that fits its content
  // changes its own size, which the layout above it then reads.
  for (SceneObject* above = object.parent(); above; above = above->parent()) {
    if (auto* layout = above->Get<Layout>(); layout && layout->enabled()) layout->Arrange();
  }
}

const std::vector<Widget*>& Layout::Items() {
  _items.clear();
  for (int i = 0; i < object().childCount(); ++i) {
    const SceneObject& child = object().Child(i);
    if (auto* item = child.active() ? child.Get<Widget>() : nullptr) _items.push_back(item);
  }
  return _items;
}

void Layout::OnEnabled() { PerEngine<CanvasStack>().layouts.push_back(this); }
void Layout::OnDisabled() { std::erase(PerEngine<CanvasStack>().layouts, this); }

void GridLayout::Arrange() {
  const auto& cells = Items();
  const int count = static_cast<int>(cells.size());
  if (count == 0) return;

  const Vec2 room = widget().size();
  const Vec2 pitch = _cellSize + _spacing;
  int columns = std::max(_constraintCount, 1);
  // Here `columns` still holds the number of rows: 7 cells in 2 rows need 4 columns.
  if (_constraint == Constraint::FixedRowCount) columns = DivideUp(count, columns);
  // The last column needs no gap after it, hence the extra spacing: 320 wide with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3. The .01 absorbs rounding, and the floor of 1 avoids a division
  // by zero.
  if (_constraint == Constraint::Free)
    columns = std::clamp(static_cast<int>((room.x + _spacing.x + .01f) / std::max(pitch.x, 1.f)), 1, count);

  const Vec2 spare = room - (Vec2(columns, DivideUp(count, columns)) * pitch - _spacing);
  // Heights grow upward, so centring takes (.5, -.5) of the spare room: half of it rightward and
  // half downward.
  const Vec2 first = spare * (_alignment - kTopLeft);
  for (int i = 0; i < count; ++i)
    cells[i]->Pin(kTopLeft, first + pitch * Vec2(i % columns, -(i / columns)), _cellSize);
}

void RowLayout::Arrange() {
  const auto& items = Items();
  const int along = _direction == Direction::Rightward ? 0 : 1;
  const auto count = static_cast<float>(items.size());
  const float gaps = 2 * _padding + _spacing * std::max(count - 1, 0.f);
  const auto labelOf = [](const Widget* item) { return item->object().Get<Label>(); };

  // Labels can give way and count as flexible; all else, gaps included, is rigid.
  float rigid = gaps, flexible = 0;
  for (const Widget* item : items) {
    const Label* label = labelOf(item);
    (label ? flexible : rigid) += (label ? label->PreferredSize() : item->size())[along];
  }
  Vec2 room = widget().size();
  if (_fitsContent) {
    // Through the offsets, so that a row that is pinned by one end grows from that end.
    Vec2 growth{};
    growth[along] = rigid + flexible - room[along];
    const Vec2 fixedAt = (widget().anchorMin() + widget().anchorMax()) / 2.f;
    // With growth 40, a row pinned at its left end moves its right edge by 40, and one pinned at
    // its middle moves each edge by 20.
    widget().SetOffsets(widget().offsetMin() - growth * fixedAt,
                        widget().offsetMax() + growth * (1.f - fixedAt));
    room += growth;
  }

  // With 200 of room, 100 rigid and labels wanting 200, each label gets half its length. The clamp
  // keeps labels from being stretched, and a row without any avoids dividing by zero.
  const float squeeze = flexible > 0 ? Clamp01((room[along] - rigid) / flexible) : 1;
  const float spare = _sharesLength ? 0 : room[along] - rigid - flexible * squeeze;
  // Measured from the left or from the top.
  float cursor = _padding + spare * (along == 0 ? _alignment.x : 1 - _alignment.y);
  // Along the row the cursor decides the place, so the alignment counts only across it.
  const Vec2 spot = along == 0 ? Vec2(0, _alignment.y) : Vec2(_alignment.x, 1);
  for (Widget* item : items) {
    Vec2 size = item->size();
    if (const Label* label = labelOf(item)) size[along] = label->PreferredSize()[along] * squeeze;
    // Comes after the label's length, and so overrides it.
    if (_sharesLength) size[along] = (room[along] - gaps) / count;
    item->Pin(spot, along == 0 ? Vec2(cursor, 0) : Vec2(0, -cursor), size);
    cursor += size[along] + _spacing;
  }
}

}  // namespace engine::ui

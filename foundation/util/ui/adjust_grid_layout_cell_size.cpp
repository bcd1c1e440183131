#include "foundation/util/ui/adjust_grid_layout_cell_size.h"

namespace Velkor::Tools::UI {

using engine::Vec2;
using engine::ui::GridLayout;

GridLayout& AdjustGridLayoutCellSize::gridlayout() {
  if (!_gridlayout) _gridlayout = object().Require<GridLayout>();
  return *_gridlayout;
}

void AdjustGridLayoutCellSize::UpdateCellSize() {
  GridLayout& grid = gridlayout();
  const int fixedCount = grid._constraintCount;
  if (grid._constraint == GridLayout::Constraint::Free || fixedCount < 1) return;
  if (grid._cellSize.x == 0 || grid._cellSize.y == 0) return;

  const int fixedAxis = grid._constraint == GridLayout::Constraint::FixedColumnCount ? 0 : 1;
  Vec2 counts(static_cast<float>(std::max(1, (object().childCount() + fixedCount - 1) / fixedCount)));
  counts[fixedAxis] = static_cast<float>(fixedCount);

  const Vec2 room = grid.widget().size() - grid._spacing * (counts - 1.f);
  const Vec2 factors = room / (counts * grid._cellSize);
  const float factor = adjustBothAxis ? std::min(factors.x, factors.y) : factors[fixedAxis];
  // Cells of no size would have lost their proportions for good.
  if (factor > 0) grid._cellSize *= factor;
}

}  // namespace Velkor::Tools::UI

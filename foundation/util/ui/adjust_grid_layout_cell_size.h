#pragma once

#include "engine/ui/layout.h"

namespace Velkor::Tools::UI {

/// Scales a grid's cells, with their proportions kept, to fill the grid's rectangle.
class AdjustGridLayoutCellSize final : public engine::Component {
 public:
  // Set by the scene.
  /// Fits the rows and the columns, not only the axis whose count is fixed.
  bool adjustBothAxis = false;
  /// The one on this object when left empty.
  engine::Ref<engine::ui::GridLayout> _gridlayout;

  engine::ui::GridLayout& gridlayout();
  /// Leaves a free grid alone, and one whose cells have no area or would have none.
  void UpdateCellSize();

 private:
  void OnEnabled() override { UpdateCellSize(); }
};

}  // namespace Velkor::Tools::UI

#pragma once

namespace engine::ui {

/// A rectangle's outline. It is made of triangles, so it is crisp at any size.
struct Contour {
  /// More than half the shorter side makes a pill or a disc.
  float cornerRadius = 0;
  /// Above 0, only a ring of this width is painted.
  float ringWidth = 0;
  /// Above 0, the edge fades over this distance, as a shadow's does.
  float softness = 0;
  /// Leaves the two bottom corners square, as a tab's are.
  bool squareBottom = false;
};

}  // namespace engine::ui

#pragma once

#include <functional>
#include <vector>

#include "engine/ui/paint/painter.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Canvas;
class Layout;
class Visual;
class WorldText;

/// Where a visual is, and what the widgets above it make of it.
struct Situation {
  Rect rect;
  Placement toWindow;
  /// In window pixels.
  Rect clip;
  float alpha = 1;
  bool blocksPointer = true;
};

/// Everything that lies over the world: it arranges and paints the widgets in their phases of the frame.
/// The engine owns it, and the components list themselves while they run.
class CanvasStack {
 public:
  /// What a walk may skip: faded trees, or those that let the pointer through.
  enum class Purpose { Painting, Pointing };
  using Visitor = std::function<void(const Visual&, const Situation&)>;

  CanvasStack();

  /// From the bottom of the stack to its top. The visitor must leave the tree alone.
  void Walk(Purpose purpose, const Visitor& visit) const;

  std::vector<Canvas*> canvases;
  std::vector<Layout*> layouts;
  std::vector<WorldText*> worldTexts;

 private:
  void Arrange();
  void Paint();

  Painter _painter;
};

}  // namespace engine::ui

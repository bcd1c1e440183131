#pragma once

#include "engine/core/color.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Painter;

/// What a widget shows. Parents are painted before their children, and children in their order. A disabled
/// visual is neither painted nor hit.
class Visual : public OnWidget<Component> {
 public:
  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  /// Whether its rectangle stops the pointer, even where nothing shows. Pictures do at first, labels do not.
  bool blocksPointer() const { return _blocksPointer; }
  void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

  virtual void Paint(Painter& painter, const Rect& rect) const = 0;

 protected:
  Visual(Color color, bool blocksPointer) : _color(color), _blocksPointer(blocksPointer) {}

 private:
  Color _color;
  bool _blocksPointer;
};

}  // namespace engine::ui

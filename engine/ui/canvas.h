#pragma once

#include "engine/ui/widget.h"

namespace engine::ui {

/// The root of a tree of widgets, drawn over the world. It is a column in the middle of the window, always as
/// wide as `kDesignSize` and at least as tall. A canvas within another's tree is a root of its own.
class Canvas final : public OnWidget<Component> {
 public:
  static inline const Vec2 kDesignSize{540, 960};

  explicit Canvas(int order = 0) : _order(order) {}

  /// A higher one lies on top; among equals, the one enabled later does.
  int order() const { return _order; }
  void SetOrder(int order) { _order = order; }

  /// Window pixels to a canvas unit.
  static float scale();
  /// Around the origin.
  static Rect column();
  static Placement toWindow();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  int _order;
};

/// Fades its object's whole tree, or takes it out of the pointer's reach.
class CanvasGroup final : public Component {
 public:
  float alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }

  /// When false, the controls below still stop the pointer, but do nothing.
  bool interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  /// When false, the pointer goes through to what lies behind.
  bool blocksPointer() const { return _blocksPointer; }
  void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksPointer = true;
};

/// Nothing below it is drawn or hit outside its rectangle.
class Clipper final : public OnWidget<Component> {};

}  // namespace engine::ui

#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/text/text_style.h"

namespace engine::ui {

class Painter;
struct TextLayout;

/// A line of text centred on its object in the world. It faces the main camera, and lies over the world and
/// under every canvas.
class WorldText final : public Component {
 public:
  // Set by the scene.
  /// The font's em, in world units.
  float _size = .4f;
  Color _color = kWhite;
  Color _outlineColor = kBlack.WithAlpha(.5f);
  /// It has faded away at this distance from the camera.
  float _farthest = 60;

  const std::string& text() const { return _text; }
  void SetText(std::string text);
  /// A text lies over those whose layer's name sorts before its own.
  const std::string& sortingLayer() const { return _sortingLayer; }
  void SetSortingLayer(std::string name);

  void Paint(Painter& painter) const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  std::string _text;
  std::string _sortingLayer;
  mutable std::shared_ptr<const TextLayout> _layout;
};

}  // namespace engine::ui

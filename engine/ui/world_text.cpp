/*
 * Draws a text at its object's place in the world, by projecting that point to window pixels and
 * painting a flat layout there. Enabled texts stand in a list per engine, sorted by layer name,
 * which enabling, disabling and renaming keep up to date. The layout is made on the first painting
 * that needs it and kept until the text changes.
 */
#include "engine/ui/world_text.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/paint/lettering.h"

namespace engine::ui {
namespace {

/// The size that the text is set in; its placement scales it from there.
constexpr float kEm = 32;
constexpr float kOutline = 3;
/// It fades in beyond this distance, rather than fill the window as it passes the camera.
constexpr float kNearest = 3;

}  // namespace

void WorldText::SetText(std::string text) {
  _text = std::move(text);
  _layout = nullptr;
}

void WorldText::SetSortingLayer(std::string name) {
  _sortingLayer = std::move(name);
  // Stable, so texts of one layer keep their order.
  std::ranges::stable_sort(PerEngine<CanvasStack>().worldTexts, {}, &WorldText::sortingLayer);
}

void WorldText::OnEnabled() {
  auto& texts = PerEngine<CanvasStack>().worldTexts;
  // Behind those of the same layer, so the list stays sorted without a full sort.
  texts.insert(std::ranges::upper_bound(texts, _sortingLayer, {}, &WorldText::sortingLayer), this);
}

void WorldText::OnDisabled() { std::erase(PerEngine<CanvasStack>().worldTexts, this); }

void WorldText::Paint(Painter& painter) const {
  const Camera* camera = Camera::Main();
  if (!camera || _text.empty() || !(camera->cullingMask & MaskOf(object().layer()))) return;

  const Vec4 inView = camera->viewMatrix() * transform().drawnMatrix()[3];
  const Mat4 projection = camera->projectionMatrix();
  const Vec4 projected = projection * inView;
  // With the default `_farthest` of 60, the text fades in from 3 to 6 units and out from 42 to 60.
  const float distance = glm::length(Vec3(inView));
  const float alpha =
      InverseLerp(kNearest, 2 * kNearest, distance) * InverseLerp(_farthest, .7f * _farthest, distance);
  // Comes before the divisions by `w`, which would mirror a point behind a perspective camera into
  // view.
  if (projected.w < camera->nearClip || alpha <= 0) return;

  const Vec2 half = Vec2(camera->pixelSize()) / 2.f;
  // Pixels per world unit at this depth, times the em in world units, over the em of the layout.
  // With a projection factor of 1, `w` 10, a half height of 540 and a size of .4, the em is 21.6
  // pixels and the scale .675.
  const float scale = std::abs(projection[1][1]) / projected.w * half.y * _size / kEm;
  const TextStyle style{.size = kEm, .outlineColor = _outlineColor, .outlineWidth = kOutline};
  if (!_layout) _layout = std::make_shared<TextLayout>(TextLayout::Natural(_text, style, false, {}));
  painter.Place({{scale, 0}, {0, scale}, (Vec2(projected) / projected.w + 1.f) * half}, alpha);
  PaintLettering(painter, *_layout, {}, style, _color, 0);
}

}  // namespace engine::ui

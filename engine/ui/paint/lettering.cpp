/*
 * Paints a laid-out text in up to three passes, back to front: shadow, outline, letters. A pass
 * picks a raster scale, asks the glyph atlas for each glyph at that scale, and hands the painter
 * one textured quad for it. Quads stay in the painter's placed space, so pixel measures from the
 * atlas are divided by the scale again.
 */
#include "engine/ui/paint/lettering.h"

#include "engine/core/engine.h"
#include "engine/ui/paint/figures.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine::ui {
namespace {

constexpr float kLargestEm = 400;
/// Below this many pixels to the em, whole-pixel steps would space the letters unevenly.
constexpr float kSmallEm = 48;

/// One layer of a text.
struct Pass {
  Vec2 offset;
  float outline;
  Color color;
  bool obeysColorMarks;
};

/// Text that grows or shrinks shares a few sizes of glyphs, instead of getting new ones in every frame.
float RasterScale(float scale, float restingScale) {
  if (scale > restingScale * .7f && scale < restingScale * 1.25f) return restingScale;
  // Rounds up to a half power of two, so that glyphs are shrunk rather than stretched: 1.5 gives
  // 1.17 half steps, then 2, and so a scale of 2. A resting scale of 0 always ends here.
  return std::exp2(std::ceil(2 * std::log2(scale)) / 2);
}

void PaintPass(Painter& painter, const TextLayout& layout, const Pass& pass, float restingScale) {
  const float wantedScale = RasterScale(painter.pixelsPerUnit(), restingScale);
  const bool onGrid = painter.upright() && std::abs(painter.pixelsPerUnit() - wantedScale) < 1e-4f;
  for (const PlacedGlyph& placed : layout.glyphs) {
    // A glyph of size 500 at scale 1 is rasterised at .8, and its quad makes up the difference.
    const float scale = std::min(wantedScale, kLargestEm / placed.size);
    GlyphRequest request{placed.glyph, placed.size * scale, pass.outline * scale};
    Vec2 pen = pass.offset + placed.position;
    if (onGrid) {
      const Vec2 exact = painter.toWindow()(pen);
      const float steps = request.em < kSmallEm ? GlyphAtlas::kShifts : 1;
      const float x = std::round(exact.x * steps) / steps;
      // The whole pixel goes to the pen and the fraction into the glyph's own picture. Large
      // letters have one step, so their shift is 0.
      request.shift = x - std::floor(x);
      pen = painter.toWindow().Undo({std::floor(x), std::floor(exact.y + .501f)});
    }

    const AtlasGlyph& glyph = PerEngine<GlyphAtlas>().Find(request);
    // A blank glyph, such as a space, has no picture to paint.
    if (!glyph.page) continue;
    const Color tint =
        pass.obeysColorMarks && placed.color ? placed.color->WithAlpha(pass.color.a) : pass.color;
    const Color color = tint.WithAlpha(tint.a * placed.alpha);
    const Rect quad = RectAround(pen + glyph.box.centre() / scale, glyph.box.size() / scale);
    PaintQuad(painter, quad, {quad, color, color, glyph.page, glyph.uv});
  }
}

}  // namespace

void PaintLettering(Painter& painter, const TextLayout& layout, const Rect& rect, const TextStyle& style,
                    Color color, float restingScale) {
  const Vec2 corner = rect.min() + (rect.size() - layout.size) * style.alignment;
  // An unseen outline must not widen the shadow.
  const float outline = style.outlineColor.a > 0 ? style.outlineWidth : 0;
  const auto faded = [&](Color layer) { return layer.WithAlpha(layer.a * color.a); };
  for (const Pass& pass :
       {Pass{corner + style.shadowOffset, outline, faded(style.shadowColor), false},
        Pass{corner, outline, faded(style.outlineColor), false}, Pass{corner, 0, color, true}}) {
    if (pass.color.a > 0) PaintPass(painter, layout, pass, restingScale);
  }
}

}  // namespace engine::ui

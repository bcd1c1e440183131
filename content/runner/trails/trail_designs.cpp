/*
 * Describes each trail as data: an id, a function that colours any place on the ribbon, and
 * optionally a motif to scatter. The makers of patterns return closures that hold their own copies
 * of the colours, so a design can outlive the call that built it. Striped and chequered patterns
 * turn a place into a running number and leave the choice of colour to `Cycle`; the others work
 * out a blend or a threshold directly.
 */
#include "content/runner/figure/colours.h"
#include "content/runner/motifs.h"
#include "content/runner/trails/trail_design.h"

namespace content {
namespace {

using namespace dye;
using engine::Brush;
using engine::Color;
using engine::Vec2;

/// The colour whose turn it is at `place`, counting from 0.
Color Cycle(const std::vector<Color>& colors, float place) {
  // Negative places count as 0, since converting them to an unsigned number is undefined. The rest
  // is cut to a whole number and wraps: of three colours, 4.7 takes the second. The list must not
  // be empty.
  return colors[static_cast<std::size_t>(std::max(place, 0.f)) % colors.size()];
}

/// From 0 along the ribbon's middle to 1 at its edges.
float OffCentre(Vec2 at) { return std::abs(2 * at.y - 1); }

/// From one colour to another along the ribbon, with a bright core.
Brush Glow(Color hand, Color tip) {
  return [=](Vec2 at) {
    // The factor reaches 1 at two thirds of the length, so the last third is the tip's colour.
    const Color color = engine::Lerp(hand, tip, at.x * 1.5f);
    return engine::Lerp(color, kSnow, .55f * (1 - glm::smoothstep(.1f, .4f, OffCentre(at))));
  };
}

Brush Lanes(std::vector<Color> colors) {
  // Without the cap, y = 1 would wrap to the first colour and draw a thin wrong line along the
  // edge.
  return [=](Vec2 at) { return Cycle(colors, std::min(at.y, .999f) * static_cast<float>(colors.size())); };
}

Brush Bars(std::vector<Color> colors, float count, float slant) {
  return [=](Vec2 at) { return Cycle(colors, at.x * count + at.y * slant); };
}

Brush Chevrons(std::vector<Color> colors, float count) {
  // The middle is one stripe ahead of the edges, so each stripe bends into a V that points to the
  // hand.
  return [=](Vec2 at) { return Cycle(colors, at.x * count + 1 - OffCentre(at)); };
}

Brush Checks(std::vector<Color> colors, Vec2 cells) {
  return [=](Vec2 at) {
    const Vec2 cell = glm::floor(glm::min(at, .999f) * cells);
    // Each row starts three colours further on. The number of colours must not divide by three, or
    // the rows would line up as bars.
    return Cycle(colors, cell.x + cell.y * 3);
  };
}

Color Fire(Vec2 at) {
  // Heat fades towards the edges and the tip, and the sine makes the borders flicker. The middle
  // at the hand comes to about .1, lemon; the edge at the tip to at least 1.34, red.
  const float coolness = OffCentre(at) * .8f + at.x * .7f + .16f * std::sin(at.x * 46 + at.y * 5);
  return coolness < .45f ? kLemon : coolness < .8f ? kOrange : kRed;
}

Color Lightning(Vec2 at) {
  // The bolt's middle swings between .28 and .72, six times along the ribbon; with .17 to either
  // side it stays within .11 and .89.
  const float zigzag = .28f + .88f * std::abs(glm::fract(at.x * 6) - .5f);
  return std::abs(at.y - zigzag) < .17f ? kLemon : engine::Lerp(kBlue, kViolet, at.x);
}

// Gold covers the outer quarters, so only the middle two of the four rows of checks show.
Color Taxi(Vec2 at) { return OffCentre(at) > .5f ? kGold : Checks({kInk, kSnow}, {20, 4})(at); }

}  // namespace

// A row that names no motif keeps a null one and scatters nothing. One with a motif needs at least
// one colour, as `PaintScatter` divides by their number.
std::vector<TrailDesign> TrailDesigns() {
  return {
      {"trail_breeze", Glow(kTeal, Color::Hex(0x3fa9ff))},
      {"trail_sunset", Glow(kOrange, kMagenta)},
      {"trail_violet", Glow(kViolet, kMagenta), motif::Sparkle, {kViolet, kPink}},
      {"trail_lime", Chevrons({kLime, kGreen}, 12)},
      {"trail_gold", Glow(kGold, kOrange), motif::Sparkle, {kGold, kLemon}},
      {"trail_frost", Glow(kIce, kBlue), motif::Snowflake, {kIce, Color::Hex(0x5cc4ff)}},
      {"trail_bubbles", Glow(kBlue, kTeal), motif::Ring, {kIce, kTeal, kPink}},
      {"trail_candy", Bars({kRed, kSnow}, 14, 1.5f)},
      {"trail_ink",
       Lanes({kViolet, kInk, kInk, kInk, kViolet}),
       motif::Puff,
       {kViolet, Color::Hex(0x5b49c9)}},
      {"trail_rainbow", Lanes({kViolet, kBlue, kGreen, kLemon, kOrange, kRed}), motif::Puff, {kSnow}},
      {"trail_fire", Fire, motif::Flame, {kOrange, kGold, kRed}},
      {"trail_lightning", Lightning, motif::Bolt, {kGold, kLemon}},
      {"trail_hearts", Glow(kMagenta, kPink), motif::Heart, {kRed, kMagenta, kPink}},
      {"trail_stardust", Glow(Color::Hex(0x5a35d6), kTeal), motif::Star, {kGold, kLemon}},
      {"trail_pixels",
       Checks({kTeal, kMagenta, kLemon, kViolet, kLime}, {16, 2}),
       motif::Square,
       {kTeal, kMagenta, kLime}},
      {"trail_taxi", Taxi, motif::Star, {kGold, kSnow}},
      {"trail_tricolour", Lanes({kRed, kSnow, kBlue}), motif::Sparkle, {kGold}},
      {"trail_blossom", Glow(kPink, kCoral), motif::Blossom, {kPink, Color::Hex(0xffd0e4)}},
      {"trail_samba", Chevrons({kGreen, kGold, kBlue, kGold}, 12), motif::Note, {kMagenta, kOrange, kTeal}}};
}

}  // namespace content

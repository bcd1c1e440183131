/*
 * Cuts rectangles, rounded contours, sectors and nine-slice pictures into quads and triangles.
 * They share Coat::At, which derives a corner's colour and uv from where its point lies in the
 * coat's area, so neighbouring pieces match along their seams. Contours go through Rim, which has
 * the same number of points at any inset; two insets can thus be joined point by point into a
 * band, whose coverage runs from one level to the other.
 */
#include "engine/ui/paint/figures.h"

#include <array>

namespace engine::ui {
namespace {

constexpr int kMostSegments = 24;

/// The points of a rounded rectangle's edge, anticlockwise from the left end of its top.
class Rim {
 public:
  Rim(const Rect& rect, const Contour& contour, float pixelsPerUnit)
      : _rect(rect),
        _radius(std::min({contour.cornerRadius, rect.width / 2, rect.height / 2})),
        _squareBottom(contour.squareBottom) {
    // Enough that no chord strays from its arc by more than a sixth of a pixel.
    const float pixels = (_radius + contour.softness) * pixelsPerUnit;
    // 16 pixels give 1.4 * 4 = 5.6, so 6 segments for a quarter turn. The clamp keeps at least one
    // and no more than _arc can hold.
    _segments = std::clamp(static_cast<int>(std::ceil(1.4f * std::sqrt(pixels))), 1, kMostSegments);
    for (int i = 0; i <= _segments; ++i) {
      const float angle = kPi / 2 * static_cast<float>(i) / static_cast<float>(_segments);
      // Runs from straight up to straight left, the arc of the top left corner. Point turns it for
      // the others.
      _arc[i] = {-std::sin(angle), std::cos(angle)};
    }
  }

  // Every corner has both ends of its arc, so the step from one corner's last point to the next
  // one's first is a straight side.
  int count() const { return 4 * (_segments + 1); }

  // Moves the edge inward by `inset`, or outward if it is negative. With half a side of 50 and
  // radius 8, inset 3 puts the hub at 42 and reaches 5 further, to 47.
  Vec2 Point(int index, float inset) const {
    static const std::array<Vec2, 4> kCorners{{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}};
    // The remainder lets index count() stand for point 0, which closes the loop in PaintBand.
    const int corner = index / (_segments + 1) % 4;
    Vec2 outward = _arc[index % (_segments + 1)];
    // A quarter turn anticlockwise: (0, 1) becomes (-1, 0).
    for (int turn = 0; turn < corner; ++turn) outward = {-outward.y, outward.x};

    const float radius = _squareBottom && kCorners[corner].y < 0 ? 0 : _radius;
    // Beyond the radius the hub retreats with the inset and the arc shrinks to a point, so the
    // inner corner turns sharp. The floor of 0 stops opposite sides from crossing.
    const Vec2 hub = kCorners[corner] * glm::max(_rect.size() / 2.f - std::max(radius, inset), 0.f);
    return _rect.centre() + hub + outward * std::max(radius - inset, 0.f);
  }

 private:
  Rect _rect;
  float _radius;
  bool _squareBottom;
  int _segments;
  std::array<Vec2, kMostSegments + 1> _arc;
};

struct Level {
  float inset;
  float coverage;
};

void PaintBand(Painter& painter, const Rim& rim, Level outer, Level inner, const Coat& coat) {
  const auto at = [&](int index, Level level) {
    return coat.At(rim.Point(index, level.inset), level.coverage);
  };
  for (int i = 0; i < rim.count(); ++i)
    painter.Quad(at(i, outer), at(i + 1, outer), at(i + 1, inner), at(i, inner));
}

/// In rows from the top down, which a rasteriser likes better than a fan's slivers.
void PaintInside(Painter& painter, const Rim& rim, float inset, const Coat& coat) {
  const auto at = [&](int index) { return coat.At(rim.Point(index, inset)); };
  // The first and last points are the two ends of the top, so both indices walk down their sides
  // at equal heights. With 8 points the quads are 0-1-6-7, 1-2-5-6 and 2-3-4-5.
  for (int left = 0, right = rim.count() - 1; left + 1 < right; ++left, --right)
    painter.Quad(at(left), at(left + 1), at(right - 1), at(right));
}

}  // namespace

Painter::Corner Coat::At(Vec2 point, float coverage) const {
  // From 0 at the lower left to 1 at the upper right. The area must not be empty, since its size
  // divides.
  const Vec2 across = (point - area.min()) / area.size();
  const Color color = Lerp(bottom, top, across.y);
  return {point, color.WithAlpha(color.a * coverage), uv.min() + across * uv.size()};
}

void PaintQuad(Painter& painter, const Rect& rect, const Coat& coat) {
  const Vec2 min = rect.min(), max = rect.max();
  painter.Use(coat.texture);
  painter.Quad(coat.At(min), coat.At({max.x, min.y}), coat.At(max), coat.At({min.x, max.y}));
}

void PaintContour(Painter& painter, Rect rect, const Contour& contour, const Coat& coat) {
  // A plain textured rectangle keeps its exact place. Others are snapped to pixels when upright; a
  // plain one that is not upright goes on to the faded edge below, which smooths its slant.
  const bool plain = contour.cornerRadius <= 0 && contour.ringWidth <= 0 && contour.softness <= 0;
  if (plain && coat.texture) return PaintQuad(painter, rect, coat);
  if (painter.upright()) {
    const Vec2 min = painter.Snapped(rect.min()), max = painter.Snapped(rect.max());
    rect = RectAround((min + max) / 2.f, max - min);
    if (plain) return PaintQuad(painter, rect, coat);
  }

  painter.Use(coat.texture);
  const Rim rim(rect, contour, painter.pixelsPerUnit());
  // Half the width of the soft edge, which lies astride the true edge and is at least a pixel
  // wide: at 2 pixels a unit and no softness, fade is .25 and the band half a unit.
  const float fade = std::max(contour.softness, 1 / painter.pixelsPerUnit()) / 2;
  PaintBand(painter, rim, {-fade, 0}, {fade, 1}, coat);
  if (contour.ringWidth <= 0) return PaintInside(painter, rim, fade, coat);

  // With a ring of 3 and fade .25 it is solid to 2.75 and gone at 3.25, so half coverage falls on
  // 3. The max keeps the insets in order when the ring is thinner than its fades.
  const float solidTo = std::max(contour.ringWidth - fade, fade);
  PaintBand(painter, rim, {fade, 1}, {solidTo, 1}, coat);
  PaintBand(painter, rim, {solidTo, 1}, {solidTo + 2 * fade, 0}, coat);
}

void PaintSector(Painter& painter, float amount, const Coat& coat) {
  constexpr float kEighth = 1 / 8.f;
  // Turns start at the top and go clockwise. Dividing by the longer component pushes the hand out
  // to the rectangle's edge: at 1/8, (.71, .71) becomes (1, 1), the top right corner.
  const auto edge = [&](float turn) {
    const Vec2 hand(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
    return coat.At(coat.area.centre() +
                   hand / std::max(std::abs(hand.x), std::abs(hand.y)) * coat.area.size() / 2.f);
  };
  painter.Use(coat.texture);
  // Steps of an eighth put a point on each corner, so no triangle cuts one off. An amount of .3
  // gives pieces from 0, .125 and .25, the last ending at .3.
  for (int eighth = 0; static_cast<float>(eighth) * kEighth < amount; ++eighth) {
    const float from = static_cast<float>(eighth) * kEighth;
    painter.Triangle(coat.At(coat.area.centre()), edge(from), edge(std::min(from + kEighth, amount)));
  }
}

void PaintSliced(Painter& painter, const Rect& rect, Vec4 margins, Vec4 uvMargins, const Coat& coat) {
  // Four cuts on both axes: x and y are measured from the lower left, z and w from the upper
  // right.
  const auto cuts = [](const Rect& whole, Vec4 by) {
    return std::array{whole.min(), whole.min() + Vec2(by.x, by.y), whole.max() - Vec2(by.z, by.w),
                      whole.max()};
  };
  const Vec2 room = rect.size() / glm::max(Vec2(margins.x + margins.z, margins.y + margins.w), 1e-6f);
  // Margins that do not fit shrink by one factor on both axes: 20 and 20 in a width of 30 become
  // 15 each, leaving no middle. The uv margins stay, so the whole border is still shown, smaller.
  const auto places = cuts(rect, margins * std::min({room.x, room.y, 1.f}));
  const auto uvs = cuts(coat.uv, uvMargins);
  const auto at = [&](int column, int row) {
    Painter::Corner corner = coat.At({places[column].x, places[row].y});
    // The colour keeps following the coat's area, but the uv comes from the slices, which stretch
    // unevenly.
    corner.uv = {uvs[column].x, uvs[row].y};
    return corner;
  };
  painter.Use(coat.texture);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column)
      painter.Quad(at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1));
  }
}

}  // namespace engine::ui

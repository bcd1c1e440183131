#include "engine/render/occlusion.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// How much nearer a face is taken to be than it is, against rounding.
constexpr float kDepthSlack = 1e-5f;
/// Nearer than this to the eye's plane, a corner is not placed in the picture.
constexpr float kNearestW = 1e-4f;

/// Kept within a pixel of the picture, so that even a far corner converts.
float Near(float x, int size) { return std::clamp(x, -1.f, static_cast<float>(size) + 1); }
/// The first pixel whose centre is at or past `x`, and the last before it.
int FirstCentreFrom(float x, int size) { return static_cast<int>(std::ceil(Near(x, size) - 0.5f)); }
int LastCentreTo(float x, int size) { return static_cast<int>(std::floor(Near(x, size) - 0.5f)); }

}  // namespace

OcclusionMask::OcclusionMask(const Mat4& worldToClip, IVec2 size)
    : _worldToClip(worldToClip),
      _size(glm::max(size, IVec2(0))),
      _wordsPerRow((_size.x + kWordBits - 1) / kWordBits),
      _rows((_size.y + 1) / 2),
      _runs(static_cast<std::size_t>(_wordsPerRow * _rows)) {}

void OcclusionMask::CoverBelow(float share) {
  const int pixelRows = std::clamp(static_cast<int>(share * static_cast<float>(_size.y)), 0, _size.y);
  _coveredRows = std::max(_coveredRows, pixelRows / 2);
}

bool OcclusionMask::MayShow(const Bounds& bounds) const {
  Vec2 low(INFINITY), high(-INFINITY);
  float nearest = INFINITY;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    const Vec4 clip = _worldToClip * Vec4(bounds.centre + sign * bounds.extent, 1);
    if (clip.w < kNearestW) return true;
    const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(_size);
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
    nearest = std::min(nearest, clip.z / clip.w);
  }

  // A pixel more on each side, for rounding and for the rows that are sampled between two.
  const int left = std::max(FirstCentreFrom(low.x, _size.x) - 1, 0);
  const int right = std::min(LastCentreTo(high.x, _size.x) + 1, _size.x - 1);
  const int bottom = std::max((FirstCentreFrom(low.y, _size.y) - 1) / 2, _coveredRows);
  const int top = std::min((LastCentreTo(high.y, _size.y) + 1) / 2, _rows - 1);
  if (left > right) return false;
  for (int row = bottom; row <= top; ++row) {
    for (int word = left / kWordBits; word <= right / kWordBits; ++word) {
      const int from = std::max(left - word * kWordBits, 0),
                to = std::min(right - word * kWordBits, kWordBits - 1);
      const Word wanted = (~Word(0) >> (kWordBits - 1 - to)) & (~Word(0) << from);
      const Run& run = RunAt(row, word);
      const Word hidden = (run.whole < nearest ? ~Word(0) : 0) | (run.someDepth < nearest ? run.some : 0);
      if (wanted & ~hidden) return true;
    }
  }
  return false;
}

void OcclusionMask::Add(const MeshData& mesh, std::size_t subMesh, const Mat4& objectToWorld, bool twoSided) {
  const Mat4 objectToClip = _worldToClip * objectToWorld;
  _corners.clear();
  for (const Vertex& vertex : mesh.vertices) {
    const Vec4 clip = objectToClip * Vec4(vertex.position, 1);
    // One behind the eye or before the near plane leaves its faces out.
    if (clip.w < kNearestW || clip.z < -clip.w) {
      _corners.push_back({Vec2(NAN), 0});
      continue;
    }
    _corners.push_back({(Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(_size), clip.z / clip.w});
  }

  // Faces are clockwise from the front, and a mirroring matrix turns them over.
  const bool mirrored = glm::determinant(glm::mat3(objectToWorld)) < 0;
  const auto& indices = mesh.subMeshes[subMesh];
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Corner& a = _corners[indices[i]];
    const Corner& b = _corners[indices[i + 1]];
    const Corner& c = _corners[indices[i + 2]];
    if (std::isnan(a.pixel.x) || std::isnan(b.pixel.x) || std::isnan(c.pixel.x)) continue;
    const Vec2 ab = b.pixel - a.pixel, ac = c.pixel - a.pixel;
    const float turn = ab.x * ac.y - ac.x * ab.y;
    if (turn == 0 || (!twoSided && (turn < 0) == mirrored)) continue;
    AddTriangle(a, b, c);
  }
}

void OcclusionMask::AddTriangle(const Corner& a, const Corner& b, const Corner& c) {
  // The depth is a plane over the picture.
  const Vec2 ab = b.pixel - a.pixel, ac = c.pixel - a.pixel;
  const float turn = ab.x * ac.y - ac.x * ab.y;
  const Vec2 slope = Vec2((b.depth - a.depth) * ac.y - (c.depth - a.depth) * ab.y,
                          ab.x * (c.depth - a.depth) - ac.x * (b.depth - a.depth)) /
                     turn;
  const float farthest = std::max({a.depth, b.depth, c.depth});

  // Row by row up the picture, between the edge that spans the triangle's height and one of the other two.
  std::array<Vec2, 3> up{a.pixel, b.pixel, c.pixel};
  std::ranges::sort(up, {}, [](Vec2 corner) { return corner.y; });
  const auto slant = [](Vec2 from, Vec2 to) { return to.y > from.y ? (to.x - from.x) / (to.y - from.y) : 0; };
  const float tall = slant(up[0], up[2]), lower = slant(up[0], up[1]), upper = slant(up[1], up[2]);

  // Each row of the mask stands for two of the picture, and is sampled on the line between them, which keeps
  // the triangles of a face without gaps. `MayShow` looks a pixel further for what that misses.
  const auto firstRowFrom = [&](float y) { return static_cast<int>(std::ceil((Near(y, _size.y) - 1) / 2)); };
  const int bottom = std::max(firstRowFrom(up[0].y), _coveredRows);
  const int end = std::min(firstRowFrom(up[2].y), _rows);
  const int middle = std::clamp(firstRowFrom(up[1].y), bottom, std::max(end, bottom));
  // The plane at the picture's left edge, on whichever of a row's two lies deeper, but for its rise with the
  // row.
  const float depthOfRow =
      a.depth - slope.x * a.pixel.x + slope.y * ((slope.y > 0 ? 0.5f : -0.5f) - a.pixel.y);
  const float width = static_cast<float>(_size.x);
  for (int row = bottom; row < end; ++row) {
    const float y = static_cast<float>(row * 2 + 1);
    const float onTall = up[0].x + (y - up[0].y) * tall;
    const float onOther = row < middle ? up[0].x + (y - up[0].y) * lower : up[1].x + (y - up[1].y) * upper;
    const float left = std::clamp(std::min(onTall, onOther), -1.f, width + 1);
    const float right = std::clamp(std::max(onTall, onOther), -1.f, width + 1);
    const int first = std::max(static_cast<int>(std::ceil(left - 0.5f)), 0);
    const int last = std::min(static_cast<int>(std::ceil(right - 0.5f)) - 1, _size.x - 1);
    if (first <= last) Cover(row, first, last, depthOfRow + slope.y * y, slope.x, farthest);
  }
}

void OcclusionMask::Cover(int row, int first, int last, float depthAtZero, float depthStep, float farthest) {
  const int lastWord = _wordsPerRow - 1;
  const int lastBits = _size.x - lastWord * kWordBits;
  Run* runs = &RunAt(row, 0);
  for (int word = first / kWordBits; word <= last / kWordBits; ++word) {
    const int from = std::max(first, word * kWordBits), to = std::min(last, word * kWordBits + kWordBits - 1);
    // The plane is farthest at one end of the run.
    const float deepest = static_cast<float>(depthStep > 0 ? to : from) + 0.5f;
    const float depth = std::min(depthAtZero + depthStep * deepest, farthest) + kDepthSlack;
    Run& run = runs[word];
    if (depth >= run.whole) continue;
    const int shift = from - word * kWordBits;
    const Word covered = (~Word(0) >> (kWordBits - 1 - (to - word * kWordBits))) & (~Word(0) << shift);
    const Word all = word == lastWord ? ~Word(0) >> (kWordBits - lastBits) : ~Word(0);
    run.some |= covered;
    run.someDepth = std::max(run.someDepth, depth);
    if ((run.some & all) == all) run = {.whole = run.someDepth};
  }
}

}  // namespace engine

#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

/// Which pixels of one picture the things already added cover, and how near at the farthest, so that what
/// lies wholly behind them need not be drawn. A software renderer pays for every layer of every pixel, and a
/// city seen down a street has many. Pixels are sampled at their centres across, as when they are filled, and
/// rows two at a time; the main thread builds one for each view.
class OcclusionMask {
 public:
  OcclusionMask(const Mat4& worldToClip, IVec2 size);

  /// Rows of the picture from the bottom, as a share of its height, that nothing behind them shows in.
  void CoverBelow(float share);
  /// False only if every pixel of the box lies behind what was added.
  bool MayShow(const Bounds& bounds) const;
  /// Adds the faces of a sub-mesh that face the eye, or all of them if it has two sides. Its material must
  /// be opaque and write depth.
  void Add(const MeshData& mesh, std::size_t subMesh, const Mat4& objectToWorld, bool twoSided);

 private:
  static constexpr int kWordBits = 32;
  using Word = std::uint32_t;

  /// A run of pixels across two rows. What covers all of them lies nearer than `whole`; what covers the
  /// pixels in `some` lies nearer than `someDepth`. Depths are those of the clip space, from -1 to 1.
  struct Run {
    Word some = 0;
    float someDepth = -INFINITY;
    float whole = INFINITY;
  };

  struct Corner {
    Vec2 pixel;
    float depth;
  };

  void AddTriangle(const Corner& a, const Corner& b, const Corner& c);
  void Cover(int row, int first, int last, float depthAtZero, float depthStep, float farthest);
  Run& RunAt(int row, int word) { return _runs[static_cast<std::size_t>(row * _wordsPerRow + word)]; }
  const Run& RunAt(int row, int word) const {
    return _runs[static_cast<std::size_t>(row * _wordsPerRow + word)];
  }

  Mat4 _worldToClip;
  IVec2 _size;
  int _wordsPerRow;
  int _rows;
  /// Those under it are hidden, and have no runs of their own.
  int _coveredRows = 0;
  std::vector<Run> _runs;
  std::vector<Corner> _corners;
};

}  // namespace engine

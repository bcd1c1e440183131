#pragma once

#include <deque>
#include <limits>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// A band that turns to face the camera, unlit and blended unless it is given another material. A texture's
/// U runs from its start to its end, and V across it.
class RibbonRenderer : public Renderer {
 public:
  RibbonRenderer();

  float width = 1;
  /// What the width is multiplied by at the end.
  float endWidthFactor = 1;
  /// Spread evenly from the start to the end.
  std::vector<Color> colors{kWhite};

 protected:
  struct Knot {
    Vec3 position;
    /// From 0 at the start to 1 at the end.
    float along;
  };

  void SubmitRibbon(DrawList& list, const std::vector<Knot>& knots);

 private:
  Color ColorAt(float along) const;

  Mesh _mesh;
};

/// A line through points of the world.
class LineRenderer final : public RibbonRenderer {
 public:
  void Submit(DrawList& list) override;

  std::vector<Vec3> points;
};

/// The path that its object has lately taken; it starts at the object. It costs nothing without drawing.
class TrailRenderer final : public RibbonRenderer {
 public:
  /// Tapers to nothing and fades out.
  TrailRenderer();

  void Clear() { _marks.clear(); }
  void Submit(DrawList& list) override;

  /// How long a point of the path lasts.
  float seconds = 0.3f;
  /// However fast the object goes, the trail is no longer than this.
  float length = std::numeric_limits<float>::infinity();
  TimeBase timeBase = TimeBase::Game;
  /// A move longer than this within one frame is a jump, and begins the trail afresh.
  float longestMove = 8;

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  void OnDisabled() override;
  void Follow();

  std::deque<Mark> _marks;
};

}  // namespace engine

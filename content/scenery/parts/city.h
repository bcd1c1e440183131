#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/builders/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"

namespace content {

/// A piece of land for one tower, to the right of the course.
struct Plot {
  /// The middle of the tower's roof; heights are from the level of the course.
  engine::Vec3 top;
  /// The width, the way down into the fog, and the length.
  engine::Vec3 size;
  /// Whether it is close enough to the course for small things to show.
  bool close;
};

/// Builds one of a town's towers, for `BuildingMaterial`.
using TowerStyle = void (*)(engine::MeshBuilder& mesh, const Plot& plot, engine::RandomGenerator& random);

/// Keeps its object near the height of the roofs that the main camera is over, without following each jump.
class CourseLevel final : public engine::Behaviour {
  void OnAfterFrame() override;
};

/// Towers on both sides of a course of any length: a few blocks, repeated around whichever camera looks.
class City final : public engine::Renderer {
 public:
  /// How far below the course the fog hides everything.
  static constexpr float kFogFloor = -58;

  /// `level` is where the roofs of the course are; the city's own object moves it from there.
  City(TowerStyle style, CourseLevel& level);

  void Submit(engine::DrawList& list) override;

 private:
  /// A mesh for each street, since an upright view sees only the inner ones.
  using Block = std::vector<std::shared_ptr<engine::Mesh>>;

  void SubmitBlock(engine::DrawList& list, int index, const engine::Mat4& pose) const;

  engine::Ref<CourseLevel> _level;
  std::vector<Block> _blocks;
};

}  // namespace content

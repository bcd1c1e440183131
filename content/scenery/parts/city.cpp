/*
 * Draws an endless town from a small set of meshes. The city models five kinds of block once, with
 * one mesh per street, and on each submit repeats them along z around the eye of the view being
 * drawn. Their height is the sum of the smoothed course level and the city's own object, so the
 * town can follow the roofs and still be raised or sunk by itself.
 */
#include "content/scenery/parts/city.h"

#include "content/scenery/parts/buildings.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int kBlockKinds = 5;
constexpr int kRowsPerBlock = 2;
constexpr float kRowLength = 34;
constexpr float kBlockLength = kRowsPerBlock * kRowLength;
/// Blocks rise out of the fog between these distances, and so never appear from nowhere.
constexpr float kRisenAt = 270;
constexpr float kSunkAt = 420;
/// The landmarks stand on the left, and are seen over that side.
constexpr float kLeftSideDrop = 8;

// The x is the distance to the right of the course; widths and heights are ranges from low to
// high, with heights measured from the course's level.
struct Street {
  float x;
  Vec2 widths;
  Vec2 heights;
  bool close = false;
};
const Street kStreets[] = {
    {25, {10, 14}, {-15, 9}, true},
    {47, {14, 19}, {-3, 22}, true},
    {76, {17, 24}, {6, 34}},
    {120, {22, 30}, {8, 44}},
};

void ModelBlock(engine::MeshBuilder& mesh, TowerStyle style, const Street& street, std::uint64_t seed) {
  engine::RandomGenerator random(seed);
  for (int row = 0; row < kRowsPerBlock; ++row) {
    const float height = random.Between(street.heights.x, street.heights.y);
    // Rows cannot overlap: a tower's middle is 11.9 to 22.1 into its row of 34, and its half
    // length is at most 10.5. The random draws run in the order written, so reordering them
    // changes the town.
    const Vec3 top{street.x + random.Between(-2, 3), height,
                   (static_cast<float>(row) + random.Between(0.35f, 0.65f)) * kRowLength};
    // Whatever its roof's height, a tower reaches down to the fog floor: a roof at 9 gives 67.
    const Vec3 size{random.Between(street.widths.x, street.widths.y), height - City::kFogFloor,
                    random.Between(14, 21)};
    style(mesh.Glow(0), {top, size, street.close}, random);
  }
}

}  // namespace

void CourseLevel::OnAfterFrame() {
  constexpr float kEyeHeight = 3.6f;
  constexpr float kCatchUpRate = 0.5f;
  constexpr float kLongestLag = 12;
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  const float roofs = camera->transform().position().y - kEyeHeight;
  // Closes about half of the gap per second of real time. The clamp below keeps the lag within 12
  // after a long climb or fall.
  const float level =
      engine::Lerp(transform().localPosition().y, roofs, kCatchUpRate * engine::Time::realDelta());
  transform().SetLocalPosition({0, std::clamp(level, roofs - kLongestLag, roofs + kLongestLag), 0});
}

City::City(TowerStyle style, CourseLevel& level) : _level(level) {
  materials = {BuildingMaterial()};
  role = Role::Backdrop;
  // Each kind and street takes its own seed, from 1 to 20. It is copied into the recipe here, so
  // the towers do not depend on when a mesh is built.
  std::uint64_t seed = 0;
  _blocks.resize(kBlockKinds);
  for (Block& block : _blocks) {
    for (const Street& street : kStreets) {
      block.push_back(engine::ModelMesh(
          [=, seed = ++seed](engine::MeshBuilder& mesh) { ModelBlock(mesh, style, street, seed); }));
    }
  }
}

void City::Submit(engine::DrawList& list) {
  const float eye = list.view().position.z;
  const float height = _level->transform().position().y + transform().position().y;
  // With the eye at 0 this gives -7, and the loop ends after 6, so blocks cover 420 both ways.
  const int first = static_cast<int>(std::floor((eye - kSunkAt) / kBlockLength));
  for (int index = first; static_cast<float>(index) * kBlockLength < eye + kSunkAt; ++index) {
    const float z = static_cast<float>(index) * kBlockLength;
    // Squaring makes a block settle gently as it nears: at 345 it is half way, and only 14.5 of
    // the 58 too low.
    const float sunk = engine::InverseLerp(kRisenAt, kSunkAt, std::abs(z - eye));
    const float y = height + sunk * sunk * kFogFloor;
    SubmitBlock(list, index, engine::Compose({0, y, z}, engine::kNoRotation, Vec3(1)));
    // The left side is the same town mirrored, two kinds further on so that the sides differ.
    SubmitBlock(list, index + 2, engine::Compose({0, y - kLeftSideDrop, z}, engine::kNoRotation, {-1, 1, 1}));
  }
}

void City::SubmitBlock(engine::DrawList& list, int index, const engine::Mat4& pose) const {
  // The remainder of a negative index is negative in C++, so it is shifted and taken again: -7
  // gives 3.
  for (const auto& street : _blocks[(index % kBlockKinds + kBlockKinds) % kBlockKinds])
    list.Add(*this, *street, pose);
}

}  // namespace content

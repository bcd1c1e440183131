/*
 * Turns the measures of a Piece into scene objects with colliders, behaviours and looks. Solids
 * are laid first, each wall with its boost, then props, zip-lines and the racing line; a
 * PatternBehaviour on the root gets the end point and the spawns. Vaults, sliders and cables get
 * layers of their own, which SetUpRacePhysics lets runners pass through. Positions in a Piece are
 * relative to the piece's root, while a child of a solid is placed from that solid's centre.
 */
#include "content/course/piece_template.h"

#include "content/course/course_rules.h"
#include "content/scenery/course_look.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "game/race/course/boost_behaviour.h"
#include "game/race/course/create_line_renderer_collider.h"
#include "game/race/course/pattern_behaviour.h"
#include "game/race/course/tyrolienne_behaviour.h"

namespace content {
namespace {

using engine::BoxCollider;
using engine::kUp;
using engine::SceneObject;
using engine::Vec3;
using game::BoostType;

/// A respawned runner drops onto the roof from this height.
constexpr float kRespawnDrop = 1.5f;
constexpr float kVaultHeight = 1;
constexpr float kSliderHeight = 1.6f;
/// A low jump over a boost still takes it.
constexpr float kBoostHeight = 3;
constexpr float kWallBoostReach = 1;
constexpr float kWallBoostFromEnd = 13;
const engine::Vec2 kWallBoostPicture{3.5f, 6};
/// A pad's zone lies this far past the edge, so that the runner has begun its jump when it is thrown.
constexpr float kPadZoneStart = 0.5f;
constexpr float kPadZoneLength = 1;
constexpr float kCableWidth = 0.09f;
/// Far thicker than it looks: a runner need not be exactly under the cable to catch it.
constexpr float kCableReach = 1.9f;

void AddBoostZone(SceneObject& object, BoostType type, Vec3 centre, Vec3 size) {
  // A trigger reports the runner without stopping it. The centre is relative to the object, so a
  // zone can lie away from the picture it belongs to.
  object.Add<BoxCollider>(size).SetCentre(centre).SetTrigger(true);
  object.Add<game::BoostBehaviour>()._boostType = type;
}

void AddWallBoost(SceneObject& root, const Extent& wall) {
  const float side = std::copysign(1.f, wall.centre().x);
  // The boost sits on the side facing the middle: for a wall from x = 6 to 7 that is 6.5 - 0.5 =
  // 6, and for one from -7 to -6 it is -6. Along the course it lies 13 before the wall's end.
  SceneObject& boost = root.AddChild("Wall boost", {wall.centre().x - side * wall.size().x / 2,
                                                    wall.centre().y, wall.max.z - kWallBoostFromEnd});
  // The zone is centred on the face, so half of its width is inside the wall and 1 reaches out to
  // the runner.
  AddBoostZone(boost, BoostType::WALL_BOOST, {}, {2 * kWallBoostReach, wall.size().y, 1});
  DressWallBoost(boost, kWallBoostPicture);
}

SceneObject& AddObstacle(SceneObject& root, std::string name, int layer, const Extent& footprint,
                         float height) {
  // A footprint is flat, so the box is lifted by half its height to stand on the roof: a vault of
  // height 1 on a roof at 0 has its centre at 0.5.
  SceneObject& obstacle = root.AddChild(std::move(name), footprint.centre() + kUp * height / 2.f);
  obstacle.SetLayer(layer).Add<BoxCollider>(footprint.size() + kUp * height);
  return obstacle;
}

void AddProp(SceneObject& root, const Piece::Prop& prop) {
  const Vec3 size = prop.footprint.size();
  switch (prop.kind) {
    case Piece::Prop::Kind::Vault:
      return DressVault(AddObstacle(root, "Vault", kVaultLayer, prop.footprint, kVaultHeight),
                        size + kUp * kVaultHeight);
    case Piece::Prop::Kind::Slide:
      return DressSlider(AddObstacle(root, "Slider", kSliderLayer, prop.footprint, kSliderHeight),
                         size + kUp * kSliderHeight);
    case Piece::Prop::Kind::Boost: {
      SceneObject& boost = root.AddChild("Boost", prop.footprint.centre());
      AddBoostZone(boost, BoostType::WALL_BOOST, kUp * kBoostHeight / 2.f, size + kUp * kBoostHeight);
      return DressSpeedBoost(boost, {size.x, size.z});
    }
    case Piece::Prop::Kind::Pad: {
      SceneObject& pad = root.AddChild("Pad", prop.footprint.centre());
      // From the pad's centre to the centre of its zone. For a pad of length 3 this is (3 + 1) / 2
      // + 0.5 = 2.5, so the zone runs from 0.5 to 1.5 past the edge of the roof.
      const float ahead = (size.z + kPadZoneLength) / 2 + kPadZoneStart;
      AddBoostZone(pad, BoostType::JUMP_BOOST, {0, kBoostHeight / 2, ahead},
                   {size.x, kBoostHeight, kPadZoneLength});
      return DressJumpBoost(pad, {size.x, size.z});
    }
  }
}

void AddZipLine(SceneObject& root, const Piece::ZipLine& ends) {
  SceneObject& zipLine = root.AddChild("Zip-line");
  auto& cable = zipLine.Add<game::CreateLineRendererCollider>();
  cable.start = zipLine.AddChild("Start", ends.from);
  cable.target = zipLine.AddChild("End", ends.to);
  cable.line = zipLine.Add<engine::LineRenderer>();
  // The collider has a child of its own, so that the cable's layer applies to it and not to the
  // posts.
  cable.capsule = zipLine.AddChild("Cable", ends.from).SetLayer(kCableLayer).Add<engine::CapsuleCollider>();
  cable._width = kCableWidth;
  cable._colliderRadius = kCableReach;
  // Start comes before end, the order in which the table gives them.
  zipLine.Add<game::TyrolienneBehaviour>()._transforms = {cable.start, cable.target};
  DressZipLineCable(zipLine);
  DressZipLinePost(*cable.start, ends.fromHeight);
  DressZipLinePost(*cable.target, ends.toHeight);
}

void Build(SceneObject& root, const Piece& piece) {
  for (const Piece::Solid& solid : piece.solids) {
    AddSolid(root, solid);
    if (solid.kind == Piece::Solid::Kind::Wall) AddWallBoost(root, solid.box);
  }
  for (const Piece::Prop& prop : piece.props) AddProp(root, prop);
  for (const Piece::ZipLine& zipLine : piece.zipLines) AddZipLine(root, zipLine);

  // The line's object is made even when the piece has no points, so a lookup by kRacingLine finds
  // it.
  SceneObject& line = root.AddChild(std::string(kRacingLine));
  for (Vec3 point : piece.line) line.AddChild("Point", point);

  auto& pattern = root.Add<game::PatternBehaviour>();
  pattern._endPoint = root.AddChild("End", piece.end);
  // Spawns are stored on the ground, and a standing runner's origin is 0.55 above it.
  for (Vec3 spawn : piece.spawns)
    pattern._playersSpawnPosition.emplace_back(root.AddChild("Spawn", spawn + kUp * kRunnerHeight));
}

}  // namespace

engine::Template PieceTemplate(Piece piece) {
  // Copied first, because the next line moves the whole piece into the lambda. The lambda keeps
  // it, so the template can build the piece again and again.
  std::string name = piece.name;
  return {std::move(name), [piece = std::move(piece)](SceneObject& root) { Build(root, piece); }};
}

SceneObject& AddSolid(SceneObject& parent, const Piece::Solid& solid) {
  const Vec3 size = solid.box.size();
  SceneObject& object = parent.AddChild("Solid", solid.box.centre());
  object.SetLayer(kGroundLayer).Add<BoxCollider>(size);
  // The child's position counts from the solid's centre. For a roof from z = 0 to 60 with its top
  // at 0, the centre is (0, -20, 30), so a respawn point at (0, 0, 40) becomes (0, 21.5, 10). It
  // is added before the dressing so that it stays the first child.
  object.AddChild("Respawn", solid.respawn + kUp * kRespawnDrop - solid.box.centre());
  const FarEnd end = solid.last ? FarEnd::Joint : FarEnd::Edge;
  if (solid.kind == Piece::Solid::Kind::Wall) {
    DressRunWall(object, size);
  } else if (solid.climbHeight > 0) {
    DressClimbWall(object, size, solid.climbHeight, end);
  } else {
    DressRoof(object, size, end);
  }
  return object;
}

}  // namespace content

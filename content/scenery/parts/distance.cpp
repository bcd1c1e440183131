/*
 * Makes the skyline, clouds and orbs that stay at a fixed bearing however far the runner goes.
 * PoseAt turns a bearing into a place, a turn and a scale, measured from the eye; FarRenderer then
 * adds the eye's position each time it is submitted. Models are drawn in units of which 100 fill
 * the bearing's size in degrees. The flat shapes at the end serve as building blocks for such
 * models.
 */
#include "content/scenery/parts/distance.h"

#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using engine::Vertex;

constexpr float kNearestRank = 560;
// Rank 0 stands at 560 and rank 4 at 900.
constexpr float kRankDepth = 85;

class FarRenderer final : public engine::MeshRenderer {
 public:
  FarRenderer(engine::MeshRecipe recipe, float haze)
      : MeshRenderer(engine::ModelMesh(std::move(recipe)),
                     std::make_shared<engine::Material>("Far", "distant")) {
    material().SetFloat("_Haze", haze);
    role = Role::Backdrop;
  }

  void Submit(engine::DrawList& list) override {
    engine::Mat4 matrix = transform().worldMatrix();
    // Moves only the translation column, so the thing keeps its turn and scale but travels with
    // the eye. The last component stays as it was, as it must for a position.
    matrix[3] += engine::Vec4(list.view().position, 0);
    list.Add(*this, *mesh, matrix);
  }
};

// Scale grows with distance, so a rank changes what stands in front but not how large a thing
// looks. A size of 16 degrees at rank 0 gives 560 * tan(16) / 100, about 1.61 per unit.
engine::Mat4 PoseAt(const Bearing& bearing) {
  const float distance = kNearestRank + kRankDepth * static_cast<float>(bearing.rank);
  const engine::Quat turn = engine::AngleAxis(bearing.right, engine::kUp);
  const Vec3 place(0, distance * std::tan(glm::radians(bearing.up)), distance);
  return engine::Compose(turn * place, turn, Vec3(distance * std::tan(glm::radians(bearing.size)) / 100));
}

/// Round puffs over a flat base, 100 units high at most.
void ModelCloud(MeshBuilder& mesh, engine::RandomGenerator& random, Color top, Color underside) {
  const float lean = random.Between(-25, 25);
  for (const float place : {-2.f, 2.f, -1.f, 1.f, 0.f}) {
    // Puffs shrink from the middle outwards: 62, 45 and 28 before the random factor.
    const float radius = (62 - std::abs(place) * 17) * random.Between(0.85f, 1.1f);
    const Vec3 centre(place * 58 + (place == 0 ? lean : 0), radius * 0.62f, 0);
    std::vector<Vec2> outline;
    // The arc leaves out the bottom of the circle. Both ends lie 0.616 of the radius below the
    // centre, and the centre is 0.62 above the base, so puffs of any radius share one flat base.
    for (float degrees = -38; degrees <= 218; degrees += 16) {
      const float angle = glm::radians(degrees);
      outline.emplace_back(std::cos(angle) * radius * 1.15f, std::sin(angle) * radius);
    }
    // The colour follows the height within the whole cloud, not within one puff, so overlapping
    // puffs blend into each other.
    mesh.Polygon(centre, outline).Reshape([&](Vertex& vertex) {
      vertex.color = engine::Pixel::From(engine::Lerp(underside, top, (vertex.uv.y + centre.y) / 100));
    });
  }
}

}  // namespace

SceneObject& AddFarPlace(SceneObject& parent, std::string name, const Bearing& bearing) {
  const engine::Mat4 pose = PoseAt(bearing);
  SceneObject& place = parent.AddChild(std::move(name), pose[3]);
  place.transform()
      .SetLocalRotation(engine::AngleAxis(bearing.right, engine::kUp))
      .SetLocalScale(Vec3(pose[1].y));
  return place;
}

SceneObject& ShowFar(SceneObject& object, float haze, engine::MeshRecipe recipe) {
  return object.Add<FarRenderer>(std::move(recipe), haze).object();
}

void AddFarSkyline(SceneObject& parent, Color color, float highestDegrees) {
  ShowFar(parent.AddChild("Far skyline"), 0, [=](MeshBuilder& mesh) {
    engine::RandomGenerator random(5);
    mesh.Paint(color).Glow(1);
    for (float right = -180; right < 180; right += random.Between(1.1f, 2.1f)) {
      // Half widths are divided by the skyline's height in degrees because the scale multiplies by
      // it again. Buildings thus stay about 1 to 1.7 degrees wide, however tall the skyline is.
      const float top = random.Between(40, 100), half = random.Between(50, 85) / highestDegrees;
      const float crown = half * random.Between(0.3f, 1), shoulder = top - random.Between(4, 12);
      mesh.At(PoseAt({.right = right, .size = highestDegrees, .rank = 2}));
      // The outline starts below the horizon so that no gap shows under it.
      mesh.Polygon({}, {{-half, -10},
                        {-half, shoulder},
                        {-crown, shoulder},
                        {-crown, top},
                        {crown, top},
                        {crown, shoulder},
                        {half, shoulder},
                        {half, -10}});
    }
  });
}

void AddClouds(SceneObject& parent, Color top, Color underside) {
  ShowFar(parent.AddChild("Clouds"), 0.05f, [=](MeshBuilder& mesh) {
    // Straight ahead the sky stays clear: the rank and the stage are written there, in white.
    constexpr Bearing kClouds[] = {
        {-3, 5, 1.7f},   {7, 6.2f, 1.3f},  {17.5f, 10.5f, 2.3f}, {-19, 8.5f, 2.1f}, {27, 5.5f, 2},
        {-33, 14, 2.6f}, {41, 13, 2.8f},   {-50, 7, 2.4f},       {66, 8, 3},        {-75, 15, 3},
        {97, 17, 3},     {-105, 9, 3},     {126, 8, 2.6f},       {-135, 18, 3},     {152, 16, 2.8f},
        {-158, 8, 2.4f}, {-171, 20, 2.2f}, {178, 7, 2},
    };
    // One generator serves all the clouds in turn, so adding or moving an entry reshapes those
    // after it.
    engine::RandomGenerator random(3);
    for (Bearing bearing : kClouds) {
      bearing.rank = 3;
      ModelCloud(mesh.Glow(1).At(PoseAt(bearing)), random, top, underside);
    }
  });
}

// The discs are centred on the place's origin, so the bearing's height is that of the orb's
// middle. With a radius of 50 the orb spans the bearing's full size, and the halos reach beyond
// it.
void AddOrb(SceneObject& parent, const Bearing& bearing, Color color) {
  constexpr float kRadius = 50;
  SceneObject& orb = ShowFar(AddFarPlace(parent, "Orb", bearing), 0, [color](MeshBuilder& mesh) {
    mesh.Glow(1);
    // The wider halo comes first and the narrower one lies over it, so the glow grows stronger in
    // two steps towards the orb.
    for (const float halo : {1.75f, 1.35f})
      AddDisc(mesh.Paint(color.WithAlpha(0.16f)), {}, kRadius * halo, 32);
    AddDisc(mesh.Paint(color), {}, kRadius, 32);
  });
  orb.Require<FarRenderer>().material().blend = engine::Blend::Alpha;
}

void AddDisc(MeshBuilder& mesh, Vec3 centre, float radius, int corners) {
  std::vector<Vec2> outline;
  for (int i = 0; i < corners; ++i) {
    const float angle = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(corners);
    outline.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius);
  }
  mesh.Polygon(centre, outline);
}

void AddBeam(MeshBuilder& mesh, Vec2 from, Vec2 to, float width, float z) {
  // The two ends must differ, since a beam of no length has no direction to normalize.
  const Vec2 along = glm::normalize(to - from);
  const Vec2 aside = Vec2(along.y, -along.x) * (width / 2);
  mesh.Quad({from - aside, z}, {to - aside, z}, {to + aside, z}, {from + aside, z});
}

void AddGirders(MeshBuilder& mesh, const Girder& girder, float railWidth, float z) {
  const auto railsAt = [&](int bay) {
    const float t = static_cast<float>(bay) / static_cast<float>(girder.bays);
    const float y = engine::Lerp(girder.heights.x, girder.heights.y, t);
    // A girder in the middle has no inner rail, so the opposite outer rail takes its place. Each
    // side's diagonal then runs right across, and the mirrored pass completes the cross.
    const float inner = girder.inner ? engine::Lerp(girder.inner->x, girder.inner->y, t) : -girder.outer(y);
    return std::pair(Vec2(girder.outer(y), y), Vec2(inner, y));
  };
  for (int bay = 0; bay < girder.bays; ++bay) {
    const auto [lowOuter, lowInner] = railsAt(bay);
    const auto [highOuter, highInner] = railsAt(bay + 1);
    for (const Vec2& side : {Vec2(1, 1), Vec2(-1, 1)}) {
      AddBeam(mesh, lowOuter * side, highOuter * side, railWidth, z);
      AddBeam(mesh, lowOuter * side, highInner * side, railWidth * 0.45f, z);
      AddBeam(mesh, highOuter * side, highInner * side, railWidth * 0.45f, z);
      // What follows is the inner rail and the second diagonal, which a middle girder already gets
      // from its mirrored side.
      if (!girder.inner) continue;
      AddBeam(mesh, lowInner * side, highInner * side, railWidth, z);
      AddBeam(mesh, lowInner * side, highOuter * side, railWidth * 0.45f, z);
    }
  }
}

}  // namespace content

#include "content/runner/effects.h"

#include "content/runner/figure/colours.h"
#include "content/runner/figure/skeleton.h"
#include "content/runner/motifs.h"
#include "engine/animation/animator.h"
#include "engine/render/builders/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace content {
namespace {

using namespace dye;
using engine::Color;
using engine::kForward;
using engine::kUp;
using engine::ParticleSettings;
using engine::ParticleSystem;
using engine::SceneObject;
using engine::Vec3;

/// Bluish, to show on the white ground.
const std::vector<Color> kDust = {Color::Hex(0xc3cdf0, .8f), Color::Hex(0xdbe3fa, .8f)};
const Vec3 kFeet{0, .08f - kOriginHeight, 0};

ParticleSystem& AddEffect(SceneObject& runner, const std::string& name, Vec3 position,
                          const ParticleSettings& settings, engine::Shape (*motif)() = nullptr) {
  auto& effect = runner.AddChild(name, position).Add<ParticleSystem>(settings);
  if (motif) effect.material().SetTexture("_MainTex", motif::Stencil("Runner/" + name, motif));
  return effect;
}

ParticleSystem& SpeedStreaks(SceneObject& runner, bool isPlayer) {
  return AddEffect(runner, "Speed Streaks", {0, .6f, isPlayer ? 3.f : 1.f},
                   {.rate = isPlayer ? 70.f : 16.f,
                    .duration = .7f,
                    .local = true,
                    .area = isPlayer ? Vec3(5, 4, 3) : Vec3(1, 1.5f, 1),
                    .direction = -kForward,
                    .spread = 0,
                    .speed = {16, 24},
                    .lifetime = {.2f, .3f},
                    .size = {.035f, .06f},
                    .stretch = .07f,
                    .colors = {kSnow, kIce, kLemon}});
}

ParticleSystem& BoostRing(SceneObject& runner) {
  return AddEffect(runner, "Boost Ring", {0, .35f, .3f},
                   {.burst = 1,
                    .local = true,
                    .speed = {0, 0},
                    .lifetime = {.28f, .28f},
                    .size = {1, 1},
                    .endSizeFactor = 2.8f,
                    .colors = {kGold.WithAlpha(.75f)},
                    .fade = .8f},
                   motif::Ring);
}

ParticleSystem& AirWake(SceneObject& runner) {
  return AddEffect(runner, "Air Wake", {0, .2f, 0},
                   {.rate = 34,
                    .area = {.7f, .9f, .3f},
                    .speed = {0, .5f},
                    .lifetime = {.2f, .3f},
                    .size = {.14f, .24f},
                    .endSizeFactor = .3f,
                    .colors = {kGold, kLemon, kSnow}},
                   motif::Sparkle);
}

ParticleSystem& RunningDust(SceneObject& runner) {
  return AddEffect(runner, "Dust", kFeet,
                   {.ratePerUnit = 1.1f,
                    .area = {.3f, 0, .1f},
                    .direction = kUp + kForward * 5.f,
                    .spread = 8,
                    .speed = {4, 6},
                    .lifetime = {.2f, .3f},
                    .size = {.14f, .22f},
                    .endSizeFactor = 1.9f,
                    .spin = 90,
                    .colors = kDust,
                    .fade = .8f},
                   motif::Puff);
}

/// Carried along with the runner, or it would be behind the camera before it had spread.
ParticleSystem& Puffs(SceneObject& runner, const std::string& name, Vec3 position, Vec3 direction) {
  return AddEffect(runner, name, position,
                   {.burst = 10,
                    .local = true,
                    .area = {.3f, 0, .3f},
                    .direction = direction,
                    .spread = 65,
                    .speed = {3.5f, 6},
                    .lifetime = {.25f, .4f},
                    .drag = 4,
                    .size = {.2f, .34f},
                    .endSizeFactor = 1.8f,
                    .spin = 120,
                    .colors = kDust,
                    .fade = .7f},
                   motif::Puff);
}

ParticleSystem& WallKick(SceneObject& runner, float wallSide) {
  return Puffs(runner, "Wall Kick", {.45f * wallSide, -.3f, 0}, -kForward);
}

ParticleSystem& BoostSparks(SceneObject& runner) {
  return AddEffect(runner, "Boost Sparks", {},
                   {.burst = 12,
                    .local = true,
                    .area = {.5f, .8f, .3f},
                    .direction = -kForward,
                    .spread = 70,
                    .speed = {3, 6},
                    .lifetime = {.3f, .45f},
                    .drag = 2,
                    .size = {.14f, .26f},
                    .endSizeFactor = .3f,
                    .spin = 200,
                    .colors = {kGold, kOrange, kLemon}},
                   motif::Sparkle);
}

ParticleSystem& TakeOffRing(SceneObject& runner) {
  return AddEffect(runner, "Take-off Ring", kFeet,
                   {.burst = 1,
                    .speed = {0, 0},
                    .lifetime = {.3f, .3f},
                    .size = {.7f, .7f},
                    .endSizeFactor = 3,
                    .level = true,
                    .colors = kDust,
                    .fade = .8f},
                   motif::Ring);
}

void ModelCrown(engine::MeshBuilder& mesh) {
  constexpr int kPoints = 5;
  mesh.Paint(kGold).Glow(.35f).Sides(2 * kPoints);
  mesh.Lathe({}, {{.15f, 0}, {.18f, 0}, {.18f, 0}, {.235f, .25f}, {.235f, .25f}, {.15f, 0}});
  // Every other corner of the rim dips, which leaves the points.
  mesh.Reshape([](engine::Vertex& vertex) {
    if (std::cos(kPoints * std::atan2(vertex.position.z, vertex.position.x)) > 0) return;
    if (vertex.position.y > 0) vertex.position *= Vec3(.87f, .45f, .87f);
  });
  for (int point = 0; point < kPoints; ++point) {
    mesh.At({}, {0, 360.f * static_cast<float>(point) / kPoints, 0}).Sides(5);
    mesh.Paint(kLemon).Sphere({.235f, .26f, 0}, .035f);
    mesh.Paint(point % 2 ? kTeal : kRed).Sphere({.195f, .08f, 0}, .033f);
  }
}

}  // namespace

std::vector<engine::Ref<ParticleSystem>> AddRunnerEffects(SceneObject& runner, bool isPlayer) {
  return {SpeedStreaks(runner, isPlayer),
          BoostRing(runner),
          AirWake(runner),
          RunningDust(runner),
          Puffs(runner, "Landing", kFeet, {0, .25f, -1}),
          WallKick(runner, kLeftSide),
          BoostSparks(runner),
          WallKick(runner, kRightSide),
          TakeOffRing(runner)};
}

ParticleSystem& AddConfetti(SceneObject& runner) {
  auto& confetti = AddEffect(runner, "Confetti", {0, 3.6f, 0},
                             {.burst = 110,
                              .rate = 55,
                              .duration = 3,
                              .timeBase = engine::TimeBase::Real,
                              .local = true,
                              .area = {5, 2, 5},
                              .speed = {1, 4},
                              .lifetime = {2.2f, 3},
                              .gravity = 3.4f,
                              .drag = 2,
                              .size = {.07f, .1f},
                              .aspect = 1.7f,
                              .spin = 420,
                              .tumble = true,
                              .colors = {kCoral, kGold, kTeal, kViolet, kSnow},
                              .fade = .15f});
  confetti.material().SetTexture("_MainTex", nullptr);
  return confetti;
}

SceneObject& AddCrown(SceneObject& visual) {
  SceneObject& crown = visual.AddChild("Crown", {0, 1.62f, 0});
  crown.SetActive(false);
  crown.AddChild("Model").Add<engine::MeshRenderer>(engine::ModelMesh("Runner/Crown", ModelCrown));
  using engine::Clip;
  using engine::Ease;
  const auto graph = engine::AnimatorGraph()
                         .State(Clip("Appear").Scale("Model", {{0, 0}, {.45f, 1, Ease::Spring}}))
                         .NewLayer()
                         .State(Clip("Hover")
                                    .Turn("Model", {{0, 0}, {2.4f, {0, 216}, Ease::Linear}})
                                    .Move("Model", {{0, 0}, {1.2f, {0, .06f}}, {2.4f, 0}})
                                    .Looping());
  crown.Add<engine::Animator>(graph, engine::TimeBase::Real).cosmetic = true;
  return crown;
}

}  // namespace content

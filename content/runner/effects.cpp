/*
 * Sets up the particle systems that hang on a runner: streaks, rings, dust, puffs, sparks and
 * confetti. Each function is a table of settings handed to `AddEffect`, which makes the child
 * object, adds the system and, for those with a motif, gives it a stencil. `AddRunnerEffects`
 * gathers nine of them in a fixed order, since callers know them by slot. Nothing here starts or
 * stops an effect.
 */
#include "content/runner/effects.h"

#include "content/runner/figure/colours.h"
#include "content/runner/figure/skeleton.h"
#include "content/runner/motifs.h"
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
const std::vector<Color> kDust = {Color::Hex(0xb9c5ee, .85f), Color::Hex(0xd3dcf8, .85f)};
// Just clear of the ground: .08 above the soles, which is .47 below the runner's origin.
const Vec3 kFeet{0, .08f - kOriginHeight, 0};

// The name serves twice, for the child object and within the stencil's name, such as "Runner/Boost
// Ring", so effects that share a name should share a motif as well. Without a motif the material
// keeps the texture it came with.
ParticleSystem& AddEffect(SceneObject& runner, const std::string& name, Vec3 position,
                          const ParticleSettings& settings, engine::Shape (*motif)() = nullptr) {
  auto& effect = runner.AddChild(name, position).Add<ParticleSystem>(settings);
  if (motif) effect.material().SetTexture("_MainTex", motif::Stencil("Runner/" + name, motif));
  return effect;
}

// The streaks fly backward 16 to 24 units a second for .2 to .3 seconds, so each covers between
// 3.2 and 7.2 units. The player's start in a wide box centred 3 units ahead, which lets them rush
// past on all sides; a bot gets a thin trail close to its body.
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
                    .size = {.06f, .1f},
                    .stretch = .09f,
                    .colors = {kSnow, kTeal, kGold}});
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

// The sparkles barely move by themselves and shrink to under a third of their size before they go.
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

// One part up to five parts forward throws the dust about 11 degrees above level. Its rate is per
// unit, not per second as for the streaks.
ParticleSystem& RunningDust(SceneObject& runner) {
  return AddEffect(runner, "Dust", kFeet,
                   {.ratePerUnit = 1.5f,
                    .area = {.3f, 0, .1f},
                    .direction = kUp + kForward * 5.f,
                    .spread = 8,
                    .speed = {4, 6},
                    .lifetime = {.2f, .3f},
                    .size = {.12f, .26f},
                    .endSizeFactor = 1.9f,
                    .colors = kDust,
                    .fade = .9f});
}

/// Carried along with the runner, or it would be behind the camera before it had spread.
ParticleSystem& Puffs(SceneObject& runner, const std::string& name, Vec3 position, Vec3 direction) {
  // Ten at once in a wide cone. The drag brakes them soon after the start, so they billow instead
  // of shooting off. Landings and wall kicks differ only in name, place and direction.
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

// `wallSide` is -1 or 1, the sign of x. The puffs start .45 out on that side and .25 above the
// soles. Both sides give their object the same name, so tell them apart by slot.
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

// It lies level at the feet and spreads from .7 to 2.1 in .3 seconds.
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

}  // namespace

// The position in this list is the slot, so a new effect goes at the end: one put in the middle
// would shift those after it. The wall kicks are not neighbours; the left one is at index 5 and
// the right one at 7. The braces also fix the order in which the children are added, from first to
// last.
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
  auto& confetti = AddEffect(runner, "Confetti", {0, 3.2f, 0},
                             {.burst = 110,
                              .rate = 40,
                              .duration = 6,
                              .timeBase = engine::TimeBase::Real,
                              .local = true,
                              .area = {3.6f, 2, 3.6f},
                              .speed = {1, 3},
                              .lifetime = {2.2f, 3},
                              .gravity = 3.4f,
                              .drag = 2,
                              .size = {.07f, .1f},
                              .aspect = 1.7f,
                              .spin = 420,
                              .tumble = true,
                              .colors = {kCoral, kGold, kTeal, kViolet, kSnow},
                              .fade = .15f});
  // `AddEffect` leaves the material's own texture in place when there is no motif, so it is
  // cleared here to show each piece as plain paper.
  confetti.material().SetTexture("_MainTex", nullptr);
  return confetti;
}

}  // namespace content

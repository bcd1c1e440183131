/*
 * Builds the runners of a race. The player and the bots share Assemble, which adds the visual, the
 * effects, a first outfit, the physics body and the layer masks, and ends by setting the movement
 * values in Tune. AddPlayer marks its runner as the player before that call, because the effects
 * depend on the mark. AddBot adds its labels after it, because they hang on the visual made there.
 */
#include "content/race/runners.h"

#include "content/course/course_rules.h"
#include "content/race/see_through.h"
#include "content/runner/effects.h"
#include "content/runner/wardrobe.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/world_text.h"
#include "game/race/course/static_layers.h"
#include "game/race/runner/enemy_behaviour.h"

namespace content {
namespace {

using engine::MaskOf;
using engine::SceneObject;
using game::PlayerBehaviour;

/// Only the legs collide: nothing solid hangs over a course.
constexpr float kBodyRadius = 0.5f;

// Five boosts lead from the first speed to the top one. A level jump carries 10 units at the first, and 27 at
// the top; the tall jump vector is what keeps that spread small enough for one course to suit both.
void Tune(PlayerBehaviour& runner) {
  runner._initSpeed = 14;
  runner._maxSpeed = 26;
  // 14 times 1.14 to the fifth power is about 27, just past the top speed of 26, while the fourth
  // power gives only 23.6. Change the three values together.
  runner._coefBoost = 1.14f;
  runner._climbingSpeed = 13;
  runner._jumpVector = {0, 3, 0};
  runner._jumpForce = 3.6f;
  runner._yToDie = kRespawnHeight;

  runner.SetABControl(true);
  runner._rotationLerp = 10;
  runner._holdDownDecceleration = 0.8f;
  runner._xMax = kCourseHalfWidth;
  runner._xMin = -kCourseHalfWidth;
}

void Assemble(PlayerBehaviour& runner, const engine::Template& trail) {
  SceneObject& object = runner.object();
  // Made first, since the crown hangs on it.
  runner._playerVisual = object.AddChild("Visual");
  runner._crownGo = AddCrown(*runner._playerVisual);
  runner._particleSystems = AddRunnerEffects(object, runner._isPlayer);
  runner.EquipSkin(SkinTemplate(SkinIds().front()), trail, *TagPicture(TagIds().front()), BotMaterial1(),
                   BotMaterial2());

  // The grid sets runners at kRunnerHeight, so a capsule twice as tall, centred on its object,
  // just reaches down to a roof at height 0.
  object.SetLayer(kRunnerLayer).Add<engine::CapsuleCollider>(kBodyRadius, 2 * kRunnerHeight);
  runner._rigidbody = object.Add<engine::RigidBody>();
  runner._rigidbody->drag = PlayerBehaviour::kAirDrag;
  // Keeps collisions from tipping the runner over.
  runner._rigidbody->freezeRotation = true;
  runner._groundLayer = game::StaticLayers::GroundMask();
  runner._jumpOverLayer = MaskOf(kVaultLayer) | MaskOf(kSliderLayer);
  runner._tyrolienneLayer = MaskOf(kCableLayer);
  Tune(runner);
}

}  // namespace

PlayerBehaviour& AddPlayer(SceneObject& parent, engine::Camera& camera) {
  auto& player = parent.AddChild("Player").Add<PlayerBehaviour>();
  player._isPlayer = true;
  player._mainCamera = camera;
  player._particleSystemWin = AddConfetti(player.object());
  Assemble(player, TrailTemplate(TrailIds().front()));
  return player;
}

PlayerBehaviour& AddBot(SceneObject& parent, PlayerBehaviour& player) {
  auto& bot = parent.AddChild("Bot").Add<game::EnemyBehaviour>();
  // Bots are given an empty trail template.
  Assemble(bot, {});
  bot._textName = bot._playerVisual->AddChild("Name", {0, 1.6f, 0}).Add<engine::ui::WorldText>();
  bot._textRank = bot._playerVisual->AddChild("Rank", {0, 2.1f, 0}).Add<engine::ui::WorldText>();
  auto& seeThrough = bot.object().Add<SeeThrough>();
  // It needs both runners, as it compares their distances from the player's camera.
  seeThrough._bot = bot;
  seeThrough._player = player;
  return bot;
}

}  // namespace content

#include "content/race/see_through.h"

#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/flow/game_controller.h"
#include "game/race/runner/player_behaviour.h"
#include "game/race/skin_references.h"

namespace content {
namespace {

using engine::InverseLerp;
using engine::Vec3;
using game::PlayerBehaviour;

constexpr float kChestHeight = 0.4f;
/// A bot is gone at the first distance from the camera, and whole at the second.
constexpr float kAtLens = 3.2f, kClearOfLens = 4.6f;
/// It is faintest at the first distance from the line of sight, and whole at the second.
constexpr float kInLine = 0.7f, kClearOfLine = 1.1f;
constexpr float kFaintest = 0.2f;
/// One that is no nearer than this is beside the player, not before it.
constexpr float kLeastHeadStart = 0.3f;
/// After the finish, only a bot this much further off than the player stays.
constexpr float kBackground = 1.5f;
constexpr float kFadeSeconds = 0.12f;

Vec3 ChestOf(const PlayerBehaviour& runner) {
  return runner.transform().position() + kChestHeight * engine::kUp;
}

}  // namespace

// Fading in with the scene has the blended look compiled now, and not in the middle of a race.
void SeeThrough::OnFirstFrame() {
  if (engine::CurrentHost().drawing()) _opacity = 0;
}

void SeeThrough::OnAfterFrame() {
  if (!engine::CurrentHost().drawing()) return;
  const float most = engine::Time::realDelta() / kFadeSeconds;
  _opacity = std::clamp(WantedOpacity(), _opacity - most, _opacity + most);
  _bot->_crownGo->transform().SetLocalScale(Vec3(_opacity));
  if (_opacity >= 1) return TurnSolid();
  if (!_glassy) TurnGlassy();
  _glassy->tint.a = _opacity;
  _glassy->SetEnabled(_opacity > 0);
}

float SeeThrough::WantedOpacity() const {
  const Vec3 eye = _player->_mainCamera->transform().position();
  const Vec3 bot = ChestOf(*_bot);
  const Vec3 player = ChestOf(*_player);
  const float distance = glm::distance(eye, bot);
  const float headStart = glm::distance(eye, player) - distance;
  if (game::GameController::Instance()->IsFinished()) return headStart > -kBackground ? 0 : 1;
  if (headStart < kLeastHeadStart) return 1;

  const float offLine = glm::distance(bot, PlayerBehaviour::ClosestPoint(eye, player, bot));
  return InverseLerp(kAtLens, kClearOfLens, distance) *
         engine::Lerp(kFaintest, 1.f, InverseLerp(kInLine, kClearOfLine, offLine));
}

void SeeThrough::TurnGlassy() {
  _glassy = _bot->_currentSkinGo->Require<game::SkinReferences>().GetSkinnedMeshRenderer();
  _solidMaterials = _glassy->materials;
  for (auto& material : _glassy->materials) {
    material = std::make_shared<engine::Material>(*material);
    material->blend = engine::Blend::Alpha;
  }
}

void SeeThrough::TurnSolid() {
  if (!_glassy) return;
  _glassy->materials = std::move(_solidMaterials);
  _glassy->tint.a = 1;
  _glassy->SetEnabled(true);
  _glassy = nullptr;
}

}  // namespace content

/*
 * Puts a skin on a runner and plays or stops its effects. `EquipSkin` replaces the whole skin
 * object, then gives it either a trail or the two body materials, and last its tag. Effects are
 * found by slot number in `_particleSystems`.
 */
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/race/runner/player_behaviour.h"
#include "game/race/skin_references.h"

namespace game {
namespace {

using SharedMaterial = std::shared_ptr<engine::Material>;

/// The copy that a renderer has of its own counts too.
void Replace(std::vector<SharedMaterial>& materials, const std::string& name, const SharedMaterial& with) {
  for (SharedMaterial& material : materials) {
    if (material && (material->name == name || material->name == name + " (Instance)")) material = with;
  }
}

}  // namespace

void PlayerBehaviour::EquipSkin(const engine::Template& playerSkin, const engine::Template& trailSkin,
                                const engine::Sprite& tagSkin, const SharedMaterial& mat1,
                                const SharedMaterial& mat2) {
  if (_currentSkinGo) _currentSkinGo->Destroy();
  _currentSkinGo = _playerVisual->Instantiate(playerSkin);
  // The animator belongs to the skin, so the one from the old skin must not be used after this.
  // Flags set on that one do not carry over.
  _animator = _currentSkinGo->Require<engine::Animator>();

  auto& skin = _currentSkinGo->Require<SkinReferences>();
  // A skin with a trail keeps its own body colours.
  if (trailSkin) {
    skin.EquipTrail(trailSkin);
  } else {
    Replace(skin.GetSkinnedMeshRenderer()->materials, "BC1", mat1);
    Replace(skin.GetSkinnedMeshRenderer()->materials, "BC2", mat2);
  }
  skin.EquipTag(tagSkin);
}

void PlayerBehaviour::PlayParticle(int index) {
  // Just the upper bound is checked, so `index` must not be negative.
  if (index < std::ssize(_particleSystems)) _particleSystems[index]->Play();
}

void PlayerBehaviour::StopParticle(int index) {
  if (index < std::ssize(_particleSystems)) _particleSystems[index]->Stop();
}

void PlayerBehaviour::StopAllParticles() {
  for (const auto& effect : _particleSystems) effect->Stop();
}

}  // namespace game

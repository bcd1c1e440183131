/*
 * Dresses a skin with a trail on each hand and a tag on its last material, and can hide some of
 * its props. The trail copies are remembered so that the next EquipTrail can destroy them.
 */
#include "game/race/skin_references.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace game {

void SkinReferences::EquipTrail(const engine::Template& trail) {
  if (_currentLeftBracelet) _currentLeftBracelet->DestroyNow();
  if (_currentRightBracelet) _currentRightBracelet->DestroyNow();
  _currentLeftBracelet = _leftHand->Instantiate(trail);
  _currentRightBracelet = _rightHand->Instantiate(trail);
}

void SkinReferences::EquipTag(const engine::Sprite& tag) {
  auto& materials = _skinnedMeshRenderer->materials;
  // A reference to the renderer's own slot, so assigning to it swaps the material that this skin
  // wears.
  auto& printed = materials.at(materials.size() - 1);
  // Other runners may wear the same material.
  printed = std::make_shared<engine::Material>(*printed);
  printed->SetTexture("_MainTex", tag.texture);
}

void SkinReferences::TempChestRoom(bool enter) {
  for (const auto& prop : _tempGoToDesactivate) prop->SetActive(enter);
}

}  // namespace game

#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class SkinnedMeshRenderer;
struct Sprite;
}  // namespace engine

namespace game {

/// On the root of every skin: where its trails are worn and its tag is printed.
class SkinReferences final : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::SceneObject> _leftHand;
  engine::Ref<engine::SceneObject> _rightHand;
  /// Its last material carries the tag.
  engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
  /// Hidden while the skin is presented as a prize.
  std::vector<engine::Ref<engine::SceneObject>> _tempGoToDesactivate;

  engine::Ref<engine::SceneObject> GetLeftHandTransform() const { return _leftHand; }
  engine::Ref<engine::SceneObject> GetRightHandTransform() const { return _rightHand; }
  engine::Ref<engine::SkinnedMeshRenderer> GetSkinnedMeshRenderer() const { return _skinnedMeshRenderer; }
  /// Both are empty until a trail is equipped.
  engine::Ref<engine::SceneObject> GetCurrentLeftBracelet() const { return _currentLeftBracelet; }
  engine::Ref<engine::SceneObject> GetCurrentRightBracelet() const { return _currentRightBracelet; }

  /// Puts a copy on each hand, in place of those that were there.
  void EquipTrail(const engine::Template& trail);
  void EquipTag(const engine::Sprite& tag);
  /// False when a presentation begins, and true when it ends.
  void TempChestRoom(bool enter);

 private:
  engine::Ref<engine::SceneObject> _currentLeftBracelet;
  engine::Ref<engine::SceneObject> _currentRightBracelet;
};

}  // namespace game

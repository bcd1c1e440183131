#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "game/race/skin_references.h"

namespace game {

/// The figure in the shop's large preview, dressed in what is selected.
class SkinPreview final : public engine::Component {
 public:
  /// A new skin gets the trail and the tag too.
  void UpdateSkin();
  void EquipSkin(const engine::Template& skin);
  void UpdateTrail();
  void UpdateTag();
  void ChangeAnimationPerCategory(const std::string& category);

  // Both are empty until there is a skin.
  engine::Ref<engine::Animator> GetAnimator() const { return _currentAnimator; }
  engine::Ref<engine::SceneObject> GetSkin() const { return _currentPlayerSkin; }

 private:
  engine::Ref<engine::SceneObject> _currentPlayerSkin;
  engine::Ref<engine::Animator> _currentAnimator;
  engine::Ref<SkinReferences> _currentSkinReferences;
};

}  // namespace game

#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/race/scenery/color_palette.h"

namespace engine {
class Animator;
class Material;
class Renderer;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class PlayerController;

/// The race's surroundings: fog, sky, the buildings' colour and one set of objects for each palette. Palette
/// 0 is the classic scenery, and the others are the towns of the daily races.
class BackgroundController final : public engine::Behaviour {
 public:
  // Set by the scene. The lists are of one length.
  std::vector<ColorPalette> _colorPalettes;
  std::vector<engine::Ref<engine::SceneObject>> _backgroundGameObjects, _frontBGGameObjects;
  std::vector<engine::Ref<engine::Animator>> _bgAnimators, _bgFrontAnimators;
  engine::Ref<engine::SceneObject> _normalParent, _dailyParent;
  engine::Ref<engine::Animator> _normalAnimator, _dailyAnimator;
  engine::Ref<PlayerController> _playerController;
  engine::Ref<engine::Renderer> _verticalFogRenderer;
  std::shared_ptr<engine::Material> _skyboxMaterial, _buildingMaterial;
  /// May be left unset.
  engine::Ref<engine::ui::Button> _dailyRaceButton;
  /// Times the physics step, the share of the way to the new colours that each frame covers.
  float _transitionSpeed = 1;
  int _indexToDebug = 0;
  bool _applyDebug = false;

  void Init();
  /// Applies a palette and shows its objects at once.
  void SetBackground(int index);
  /// The palette that is shown, or that the colours are gliding to.
  const ColorPalette& GetCurrentBackground() const { return _currentBg; }

  /// Closes the scenery and opens another, and moves the runners to the course that goes with it. An index
  /// beyond the last town wraps round to the first.
  engine::Task ChangeOnBackGroundIndex(int index);

  /// Switches the fog off, or on again.
  static void DisableFog();
  void DebugTransition() { StartTask(ChangeOnBackGroundIndex(_indexToDebug)); }
  /// For an editor, after it has changed a field: previews `_indexToDebug` when `_applyDebug` is set.
  void OnValidate();

 private:
  void OnQuit() override { SetBackground(0); }

  void CloseScenery(bool toDaily);
  void SwapScenery(int index);
  void ShowObjects(int index);
  void ApproachPalette(float share);

  int _currentIndex = 0;
  ColorPalette _currentBg;
  engine::Ref<engine::SceneObject> _currentBgGameObject, _currentFrontBgGameObject;
};

}  // namespace game

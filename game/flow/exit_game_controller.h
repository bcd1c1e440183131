#pragma once

#include "engine/scene/behaviour.h"

namespace game {

/// The back key's dialog, on a canvas with a canvas group. It pauses a race and offers to quit.
class ExitGameController final : public engine::Behaviour {
 public:
  // Set by the scene.
  /// Active only while the dialog is shown, so that its opening clip plays each time.
  engine::Ref<engine::SceneObject> _dialog;
  /// The end panel, over which the game stays still.
  engine::Ref<engine::SceneObject> _endGame;
  /// Real seconds before the back key is looked at again.
  float ClickIntervalTime = 0.5f;

  /// The race manager clears it for a moment at the finish line.
  bool CanShow = true;
  bool IsActive = false;

  void ClickYes();
  void ClickNo();

 private:
  void OnFirstFrame() override { SetShown(false); }
  void OnFrame() override;
  void Open();
  void SetShown(bool shown);

  bool _checkInput = false;
  float _curCountDownTime = 0;
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"

namespace engine::ui {
class Button;
}

namespace game {

/// What the buttons of the `SubPopupFreeSkin` on its object are bound to.
class PopupFreeSkinButtonBridge final : public engine::Behaviour {
 public:
  // Set by the scene.
  /// Optional: kept usable for as long as the pop-up is up.
  engine::Ref<engine::ui::Button> BtnRewarde;

  void OnRewardedClicked();
  /// Asks for an interstitial, and closes without waiting for it.
  void OnClickHide();

 private:
  void OnEnabled() override { KeepButtonUsable(); }
  void OnFrame() override { KeepButtonUsable(); }

  void KeepButtonUsable();
};

}  // namespace game

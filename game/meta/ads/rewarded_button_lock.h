#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace Velkor::Tools::UI {

/// Sits beside the `Button` that starts a rewarded ad, and decides once, on waking, whether to offer it.
class RewardedButtonLock : public engine::Behaviour {
 public:
  /// Makes the button interactable.
  virtual void SetButtonState();
  /// The same, as a listener of an ad event.
  void SetButtonState(const std::string& /*error*/) { SetButtonState(); }
  /// Hides the button.
  virtual void OnButtonClick() { object().SetActive(false); }

 private:
  void OnWake() override;
};

}  // namespace Velkor::Tools::UI

namespace game {

/// One more try at the daily race: its `CanvasGroup` fades it out when there is no ad.
class RewardedDailyChanceButtonLock final : public Velkor::Tools::UI::RewardedButtonLock {
 public:
  using RewardedButtonLock::SetButtonState;
  void SetButtonState() override;
};

/// More keys in the chest room: hidden when there is no ad, and still there after a click.
class RewardedGetKeyButtonLock final : public Velkor::Tools::UI::RewardedButtonLock {
 public:
  using RewardedButtonLock::SetButtonState;
  void SetButtonState() override;
  void OnButtonClick() override {}
  void HideButton() { object().SetActive(false); }
};

}  // namespace game

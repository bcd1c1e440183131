#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
}

namespace Velkor::Orvan::PopupsManager {

enum class PopupDisplayMode {
  SemiRandom,         ///< takes part in the weighted draw
  ForcedIfAvailable,  ///< goes before every weighted one
};

/// The base of the pop-ups that `PopupsController` makes and chooses among. Its animator gets the triggers
/// "open" and "close", and the closing clip is to hide the object.
class Popup : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::Animator> animator;
  PopupDisplayMode displayMode = PopupDisplayMode::SemiRandom;
  /// Its tickets in the draw.
  int randomWeight = 0;
  /// Among the forced ones, the highest is shown.
  int showPriority = 0;
  /// How many show requests it sits out after it was shown.
  int callFrequencyCooldown = 0;
  bool blockPopupAfterAd = false;

  engine::Event<> OnPopupShow;
  engine::Event<> OnPopupHide;

  /// Once, when the manager has made it; it is inactive then.
  virtual void Init() {}
  virtual void Show();
  virtual void Hide();
  virtual bool CanBeShown() { return HasPassedFrequencyLimit() && !IsBlockedByInterstitial(); }

  bool HasPassedFrequencyLimit() const;
  bool IsBlockedByInterstitial() const;

 protected:
  Popup() = default;

 private:
  /// The manager's count of requests at the last showing.
  std::optional<int> _lastCalled;
};

}  // namespace Velkor::Orvan::PopupsManager

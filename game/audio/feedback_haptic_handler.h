#pragma once

namespace Velkor::Services::GameTools::FeedbackHaptic {

enum class FeedbackHapticType {
  SelectionChange,
  ImpactLight,
  ImpactMedium,
  ImpactHeavy,
  Success,
  Warning,
  Failure,
  None
};

/// Turns a kind of feedback into a call of the native "vibrator": `vibrate(milliseconds)` for one buzz, and
/// `vibrate(pattern, repeatIndex)` for several.
class FeedbackHapticHandler {
 public:
  static void Trigger(FeedbackHapticType type);
  /// Haptics are allowed until this says otherwise.
  static void SetCanHaptic(bool haptic);
  static bool IsSupportedForPlateform() { return true; }
};

}  // namespace Velkor::Services::GameTools::FeedbackHaptic

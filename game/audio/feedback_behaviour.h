#pragma once

#include "engine/scene/behaviour.h"
#include "game/audio/feedback_haptic_handler.h"

namespace Velkor::Services::GameTools::FeedbackHaptic {

/// The haptics, as operations that a scene can bind to its buttons and animation events.
class FeedbackBehaviour final : public engine::Behaviour {
 public:
  void FeedbackSelectionChange() { FeedbackHapticHandler::Trigger(FeedbackHapticType::SelectionChange); }
  void FeedbackLight() { FeedbackHapticHandler::Trigger(FeedbackHapticType::ImpactLight); }
  void FeedbackMedium() { FeedbackHapticHandler::Trigger(FeedbackHapticType::ImpactMedium); }
  void FeedbackHard() { FeedbackHapticHandler::Trigger(FeedbackHapticType::ImpactHeavy); }
  void FeedbackSucess() { FeedbackHapticHandler::Trigger(FeedbackHapticType::Success); }
  void FeedbackWarning() { FeedbackHapticHandler::Trigger(FeedbackHapticType::Warning); }
  void FeedbackFailure() { FeedbackHapticHandler::Trigger(FeedbackHapticType::Failure); }
  void FeedbackNone() { FeedbackHapticHandler::Trigger(FeedbackHapticType::None); }
};

}  // namespace Velkor::Services::GameTools::FeedbackHaptic

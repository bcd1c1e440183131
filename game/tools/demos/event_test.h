#pragma once

#include <string>

#include "foundation/core/listener_ref.h"

namespace game {

/// For developers: listens to the named event "trigger", and logs the message of each payload that asks to
/// be shown.
class EventTest final : public foundation::ComponentListenerRef {
 public:
  static constexpr const char* kEvent = "trigger";

  struct CustomEvent {
    CustomEvent() = default;
    CustomEvent(bool shouldTrigger, std::string message)
        : ShouldTrigger(shouldTrigger), Message(std::move(message)) {}

    bool ShouldTrigger = false;
    std::string Message;
  };

 private:
  void OnFirstFrame() override;
};

/// The buttons beside it: one event that passes its filter, and one that does not.
class ButtonScript final : public engine::Behaviour {
 public:
  void TriggerAndShouldShow();
  void TriggerAndShouldNotShow();
};

}  // namespace game

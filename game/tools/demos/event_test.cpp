/*
 * Shows a filtered event at work: one component listens on its first frame, and the buttons
 * trigger the same event with payloads that differ in their flag.
 */
#include "game/tools/demos/event_test.h"

#include "engine/core/log.h"
#include "foundation/core/event_dispatcher.h"

namespace game {
namespace {

using foundation::EventDispatcher;

}  // namespace

void EventTest::OnFirstFrame() {
  // The second function is the filter: the message is logged only for a payload whose
  // ShouldTrigger is true.
  EventDispatcher::Listen<CustomEvent>(
      *this, kEvent, [](const CustomEvent& event) { engine::Log::Info("{}", event.Message); },
      [](const CustomEvent& event) { return event.ShouldTrigger; });
}

void ButtonScript::TriggerAndShouldShow() {
  EventDispatcher::Trigger(EventTest::kEvent, EventTest::CustomEvent(true, "the message should be shown"));
}

void ButtonScript::TriggerAndShouldNotShow() {
  EventDispatcher::Trigger(EventTest::kEvent,
                           EventTest::CustomEvent(false, "the message should not be shown"));
}

}  // namespace game

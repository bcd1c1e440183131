#pragma once

#include "engine/core/log.h"
#include "engine/tasks/promise.h"
#include "engine/ui/image.h"

namespace game {

/// What the demo scenes have in common: lights that say whether a service answered yes, and a log line for
/// each refusal.
namespace demos {

// In the game's own yellow, green and red.
inline constexpr engine::Color kWaiting = engine::Color::Hex(0xffc933);
inline constexpr engine::Color kYes = engine::Color::Hex(0x2ed58a);
inline constexpr engine::Color kNo = engine::Color::Hex(0xff5d73);

/// Leaves a light that the scene did not give alone.
inline void Light(const engine::Ref<engine::ui::Image>& light, engine::Color color) {
  if (light) light->SetColor(color);
}
inline void Light(const engine::Ref<engine::ui::Image>& light, bool yes) { Light(light, yes ? kYes : kNo); }

/// Ends a chain with the refusal's message as one error line, in place of the line for an unhandled one.
template <class T>
void LogRefusal(const engine::Promise<T>& promise) {
  promise.Catch([](const engine::Error& error) { engine::Log::Error("{}", error.message()); });
}

}  // namespace demos
}  // namespace game

#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class SceneObject;
class ScriptedRun;
}  // namespace engine

// A player's eyes and finger, for tests and tools. A widget is named by its object, "Continue", or by objects
// above it too, at any distance: "EndPanel/Continue". The first that is shown is meant.
namespace engine::ui {

/// Null unless it is active, not faded out and within the window.
SceneObject* FindShown(std::string_view name);
inline bool IsShown(std::string_view name) { return FindShown(name) != nullptr; }

/// The text of the first label at or below it. Throws when it is not shown.
std::string TextOf(std::string_view name);

/// In window pixels. Throws when it is not shown.
Vec2 CentreOf(std::string_view name);

/// Shown, uncovered and, if it is a control, usable.
bool CanTap(std::string_view name);

/// Waits up to two seconds until it can be tapped, then sends a real press and release. Throws with the
/// reason when it stays hidden, covered or disabled.
void TapWidget(ScriptedRun& run, std::string_view name);

}  // namespace engine::ui

/*
 * Finds objects in the running scenes by name or path, reads them, and taps them as a player
 * would. Look-ups search depth-first from the scene roots, pass over inactive branches and accept
 * only an object that can be seen. Tapping adds a reason why the pointer would not arrive, and
 * waits until there is none and the widget holds still. Nothing is cached, so an answer holds only
 * for the moment of the call.
 */
#include "engine/ui/probe.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/host/scripted_run.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"

namespace engine::ui {
namespace {

constexpr double kPatienceSeconds = 2;
constexpr float kFadedOut = .05f;

// Walks from the object up to its nearest canvas, multiplying the alphas of groups and cutting the
// visible rectangle by clippers. Two nested groups at .2 leave .04, which counts as faded out. An
// object without a widget passes.
bool Visible(SceneObject& object) {
  const auto* widget = object.Get<Widget>();
  if (!widget) return true;
  const Vec2 window = CurrentHost().windowSize();
  Rect seen = Overlap(widget->windowRect(), {0, 0, window.x, window.y});
  float alpha = 1;
  for (SceneObject* above = &object; above; above = above->parent()) {
    if (const auto* group = above->Get<CanvasGroup>()) alpha *= group->alpha();
    if (const auto* clipper = above->Get<Clipper>()) seen = Overlap(seen, clipper->widget().windowRect());
    if (above->Get<Canvas>()) break;
  }
  return alpha > kFadedOut && seen.width >= 1 && seen.height >= 1;
}

// A match on the first part of the path drops that part, and the rest is sought at any depth
// below. The path is a copy, so siblings still look for the whole of it. A last part that matches
// but is not visible does not end the search: its children are tried next.
SceneObject* Search(SceneObject& object, std::string_view path) {
  if (!object.active()) return nullptr;
  const std::size_t slash = path.find('/');
  if (object.name() == path.substr(0, slash)) {
    if (slash != std::string_view::npos) {
      path.remove_prefix(slash + 1);
    } else if (Visible(object)) {
      return &object;
    }
  }
  for (int i = 0; i < object.childCount(); ++i) {
    if (SceneObject* found = Search(object.Child(i), path)) return found;
  }
  return nullptr;
}

SceneObject& RequireShown(std::string_view name) {
  if (SceneObject* object = FindShown(name)) return *object;
  throw std::runtime_error(fmt::format("\"{}\" is not shown", name));
}

/// Empty when it can be tapped.
std::string Obstacle(std::string_view name) {
  SceneObject* object = FindShown(name);
  if (!object) return "it is not shown";
  if (!EventSystem::Current().enabled()) return "the event system is off";
  const auto hits = EventSystem::HitsAt(CentreOf(name));
  if (hits.empty()) return "the pointer goes through it";
  // A hit on something inside the object, such as its label, counts as a hit on the object.
  if (!hits.front()->IsWithin(*object)) return fmt::format("\"{}\" gets the pointer", hits.front()->name());
  const auto* control = hits.front()->GetInParents<Control>();
  return control && !control->usable() ? "it is disabled" : "";
}

}  // namespace

SceneObject* FindShown(std::string_view name) {
  for (const auto& root : Scenes::Roots()) {
    if (SceneObject* found = Search(*root, name)) return found;
  }
  return nullptr;
}

std::string TextOf(std::string_view name) {
  if (const auto* label = RequireShown(name).GetInChildren<Label>()) return label->text();
  throw std::runtime_error(fmt::format("\"{}\" has no label", name));
}

Vec2 CentreOf(std::string_view name) { return RequireShown(name).Require<Widget>().windowRect().centre(); }

bool CanTap(std::string_view name) { return Obstacle(name).empty(); }

void TapWidget(ScriptedRun& run, std::string_view name) {
  // A widget that is still sliding in might have left the pointer by the time of the release.
  std::optional<Vec2> before;
  const auto settled = [&] {
    const std::optional<Vec2> now = CanTap(name) ? std::optional(CentreOf(name)) : std::nullopt;
    // Two checks in a row must succeed, so the first never does, and a check that finds the widget
    // untappable starts the count again.
    const std::optional<Vec2> last = std::exchange(before, now);
    return now && last && glm::distance(*now, *last) < Canvas::scale();
  };
  // A widget that can be tapped but never settles is tapped anyway once the time is up.
  if (!run.RunUntil(settled, kPatienceSeconds) && !CanTap(name))
    throw std::runtime_error(fmt::format("\"{}\" cannot be tapped: {}", name, Obstacle(name)));
  run.Tap(CentreOf(name));
}

}  // namespace engine::ui

/*
 * Finds which control a tap would land on by asking the UI's own hit test, at the centre of every
 * control or at one given point. The front hit alone decides, through the control found among its
 * parents.
 */
#include "tools/driver/on_screen.h"

#include "engine/host/host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/control.h"
#include "engine/ui/event_system.h"

namespace driver {

std::vector<Target> ControlsInReach() {
  using namespace engine;
  const Vec2 size = CurrentHost().windowSize();
  const Rect window{0, 0, size.x, size.y};
  std::vector<Target> targets;
  for (const auto& control : Scenes::FindAll<ui::Control>()) {
    const Vec2 centre = control->widget().windowRect().centre();
    if (!window.Contains(centre)) continue;
    const auto hits = ui::EventSystem::HitsAt(centre);
    // A control covered by another fails here, as the front hit then leads to the other one.
    if (!hits.empty() && hits.front()->GetInParents<ui::Control>() == control.get())
      targets.push_back({control->object().name(), centre});
  }
  return targets;
}

std::string ControlAt(engine::Vec2 point) {
  const auto hits = engine::ui::EventSystem::HitsAt(point);
  const auto* control = hits.empty() ? nullptr : hits.front()->GetInParents<engine::ui::Control>();
  return control ? control->object().name() : std::string();
}

}  // namespace driver

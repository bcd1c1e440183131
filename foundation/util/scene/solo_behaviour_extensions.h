#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/ui/widget.h"

namespace Hullan::Tools::Extensions {

/// Waits for a behaviour that does not want to write a frame task. They are tasks of `solo`, and end unheard
/// when its object is deactivated or destroyed, so their actions may capture it.
class SoloBehaviourExtensions {
 public:
  using Condition = std::function<bool()>;

  /// With no delay, `action` runs within this call.
  static void ExecuteWithDelay(engine::Behaviour& solo, float delay, engine::Action action,
                               bool usesRealTime = false);
  /// Asks `condition` now and then once a frame, and runs `action` when it holds.
  static void Wait(engine::Behaviour& solo, Condition condition, engine::Action action);

  static engine::Task subExecuteWithDelay(float delay, engine::Action action, bool usesRealTime = false);
  static engine::Task SubWait(Condition condition, engine::Action action,
                              engine::Ref<engine::Behaviour> solo);

  static bool IsDestroyed(engine::Ref<engine::Behaviour> solo) { return !solo; }
  /// At the frame's end.
  static void ForceDestroy(engine::SceneObject& go) { go.Destroy(); }
  /// Null when its object is no widget.
  static engine::ui::Widget* GetRectTransform(const engine::Behaviour& solo) {
    return solo.object().Get<engine::ui::Widget>();
  }
};

}  // namespace Hullan::Tools::Extensions

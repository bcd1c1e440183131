#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

namespace Velkor::Services::DevTools {
class Sequence;
}

namespace Velkor::Tools::Scenix {

/// Where any code leaves work for the main thread. It lives on an object of its own, made on first need and
/// kept across loads. Once the main thread has used it, any thread may post; what another thread posts while
/// the object is gone waits for the next one.
class MainThreadExecutor final : public engine::Behaviour {
 public:
  // Each action runs once, in the next such pass. An empty one throws, except that a physics step ignores it.
  static void ExecuteInUpdate(engine::Action action);
  static void ExecuteInLateUpdate(engine::Action action);
  static void ExecuteInFixedUpdate(engine::Action action);
  static void ExecuteOnApplicationFocus(std::function<void(bool focused)> action);

  /// Starts the task in the next frame pass.
  static void ExecuteCoroutine(engine::Task action);
  /// Starts the run at once. Main thread only.
  static void StartSequence(const Services::DevTools::Sequence& sequence, int numberOfRepeat,
                            float initialDelay, float repeateRate);

  /// Makes the executor, unless there is one or the application is quitting. Unless `visible`, its object is
  /// a `HiddenObject`. Main thread only.
  static void initScenixThread(bool visible = true);
  /// Null when there is none.
  static MainThreadExecutor* instance();

 private:
  void OnWake() override;
  void OnDisabled() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  void OnPhysicsStep() override;
  void OnFocusChanged(bool focused) override;
};

}  // namespace Velkor::Tools::Scenix

namespace Velkor {
using Tools::Scenix::MainThreadExecutor;
}

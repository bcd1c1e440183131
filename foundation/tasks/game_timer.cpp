/*
 * Derives focused time by subtracting the summed absences from the real clock. The per-engine
 * Absences is built by the first GetTime call and then listens for focus changes through the
 * MainThreadExecutor.
 */
#include "foundation/tasks/game_timer.h"

#include <optional>

#include "engine/core/engine.h"
#include "foundation/tasks/main_thread_executor.h"

namespace Velkor::Tools::Scenix {
namespace {

class Absences {
 public:
  Absences() { AwaitFocusChange(); }

  double seconds() const { return _seconds; }

 private:
  void AwaitFocusChange() {
    MainThreadExecutor::ExecuteOnApplicationFocus([this](bool hasFocus) { OnAppFocus(hasFocus); });
  }

  void OnAppFocus(bool hasFocus) {
    const double now = engine::Time::realNow();
    if (hasFocus) {
      // Focus gained with no recorded loss adds zero.
      _seconds += now - std::exchange(_focusOutTime, std::nullopt).value_or(now);
    } else {
      _focusOutTime = now;
    }
    // A posted action runs once, so the listener posts itself again; made during a pass, that post
    // waits for the next change.
    AwaitFocusChange();
  }

  std::optional<double> _focusOutTime;
  double _seconds = 0;
};

}  // namespace

float GameTimer::GetTime() {
  return static_cast<float>(engine::Time::realNow() - engine::PerEngine<Absences>().seconds());
}

}  // namespace Velkor::Tools::Scenix

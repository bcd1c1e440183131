#include "engine/scene/component.h"

#include "engine/core/engine.h"
#include "engine/scene/graveyard.h"
#include "engine/scene/hook.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (_awake) Refresh();
}

void Component::Destroy() { PerEngine<Graveyard>().Doom(*this); }

// Any hook may change the object's activity and so call this again: each decision is taken afresh.
void Component::Refresh() {
  if (!_awake && !_retired && _object->activeInHierarchy()) {
    _awake = true;
    RunHook(*this, [this] { OnWake(); });
  }
  const bool shouldRun = _enabled && !_retired && _object->activeInHierarchy();
  if (shouldRun == _running) return;
  _running = shouldRun;
  if (shouldRun) {
    JoinFrames();
    RunHook(*this, [this] { OnEnabled(); });
  } else {
    RunHook(*this, [this] { OnDisabled(); });
  }
}

void Component::Retire() {
  if (_retired) return;
  _retired = true;
  Refresh();
  if (_awake) RunHook(*this, [this] { OnDestroyed(); });
  DropTasks(true);
}

}  // namespace engine

/*
 * Tells behaviours of colliders that have begun to meet. `Note` gathers a step's meetings without
 * repeats; `Announce` skips those known from the step before, calls the hooks of both sides for
 * the rest, and keeps the lasting ones for the next comparison.
 */
#include "engine/physics/internal/contacts.h"

#include <algorithm>

#include "engine/scene/behaviour.h"
#include "engine/scene/hook.h"

namespace engine {
namespace {

constexpr std::size_t kUsualMeetings = 128;

void Tell(const Ref<Collider>& side, const Ref<Collider>& other, bool trigger) {
  // By index, and with both sides checked each time: a hook may add components or destroy either.
  for (std::size_t i = 0; side && other && i < side->object().components().size(); ++i) {
    auto* behaviour = dynamic_cast<Behaviour*>(side->object().components()[i].get());
    if (!behaviour || !behaviour->running()) continue;
    RunHook(*behaviour, [&] {
      trigger ? behaviour->OnTriggerEntered(other->object()) : behaviour->OnCollided(other->object());
    });
  }
}

}  // namespace

bool Contacts::Meeting::operator==(const Meeting& other) const {
  // The order of the two does not matter, nor does `lasting`: A with B equals B with A.
  return std::minmax({a.identity(), b.identity()}) == std::minmax({other.a.identity(), other.b.identity()});
}

Contacts::Contacts() {
  _before.reserve(kUsualMeetings);
  _now.reserve(kUsualMeetings);
}

void Contacts::Note(Collider& a, Collider& b, bool lasting) {
  const Meeting meeting{a, b, lasting};
  // When a pair is noted twice, the first note stands, with its `lasting`.
  if (std::ranges::find(_now, meeting) == _now.end()) _now.push_back(meeting);
}

void Contacts::Announce() {
  for (const Meeting& meeting : _now) {
    // An earlier hook in this very loop may have destroyed either side.
    if (!meeting.a || !meeting.b || std::ranges::find(_before, meeting) != _before.end()) continue;
    const bool trigger = meeting.a->trigger() || meeting.b->trigger();
    Tell(meeting.a, meeting.b, trigger);
    Tell(meeting.b, meeting.a, trigger);
  }
  // A meeting that is already over is forgotten, so the same pair meeting in the next step is
  // announced afresh.
  std::erase_if(_now, [](const Meeting& meeting) { return !meeting.lasting; });
  _before.swap(_now);
  _now.clear();
}

}  // namespace engine

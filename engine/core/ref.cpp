#include "engine/core/ref.h"

#include <vector>

#include "engine/core/type_name.h"

namespace engine {
namespace {

struct Slot {
  Tracked* target = nullptr;
  std::uint32_t generation = 1;
};

// The one table that outlives engines, so that a reference left from an earlier run is dead rather than
// wrong.
constinit std::vector<Slot> slots;
constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

DeadRefError::DeadRefError(const std::type_info& target)
    : std::logic_error("The " + ShortTypeName(target) + " is missing or has been destroyed") {}

Tracked::Tracked() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
    slots.emplace_back();
  }
  const std::uint32_t slot = freeSlots.back();
  freeSlots.pop_back();
  slots[slot].target = this;
  _identity = {slot, slots[slot].generation};
}

Tracked::~Tracked() { Untrack(); }

void Tracked::Untrack() {
  if (!alive()) return;
  slots[_identity.slot] = {nullptr, _identity.generation + 1};
  freeSlots.push_back(_identity.slot);
}

Tracked* Tracked::Resolve(Identity identity) {
  const bool current = identity.slot < slots.size() && slots[identity.slot].generation == identity.generation;
  return current ? slots[identity.slot].target : nullptr;
}

}  // namespace engine

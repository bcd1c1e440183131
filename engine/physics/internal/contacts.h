#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Remembers which colliders meet from one step to the next, and tells behaviours of those that begin to.
class Contacts {
 public:
  Contacts();

  /// Notes a meeting in this step. It is not `lasting` when the two have parted again already.
  void Note(Collider& a, Collider& b, bool lasting = true);
  /// Calls the hooks, which may change the scene as they please, and ends the step.
  void Announce();

 private:
  struct Meeting {
    Ref<Collider> a, b;
    bool lasting;

    bool operator==(const Meeting& other) const;
  };

  std::vector<Meeting> _before;
  std::vector<Meeting> _now;
};

}  // namespace engine

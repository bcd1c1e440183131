#pragma once

namespace Velkor::Tools::Scenix {

/// The clock of the time that the application has spent in focus. Main thread only.
class GameTimer {
 public:
  /// Real seconds since start-up, less the absences since the first call. An absence counts once it is over.
  static float GetTime();
};

}  // namespace Velkor::Tools::Scenix

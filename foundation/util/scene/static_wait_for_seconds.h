#pragma once

#include "engine/tasks/task.h"

namespace foundation {

/// The waits that many frame tasks share. The names do not tell the clock.
struct StaticWaitForSeconds {
  static constexpr engine::Wait wfs0_01 = engine::RealSeconds(0.01f);
  static constexpr engine::Wait wfs0_15 = engine::RealSeconds(0.15f);
  static constexpr engine::Wait wfs1 = engine::RealSeconds(1);
  static constexpr engine::Wait wfs2_unscaled = engine::RealSeconds(2);

  static constexpr engine::Wait wfs0_1 = engine::Seconds(0.1f);
  static constexpr engine::Wait wfs0_5 = engine::Seconds(0.5f);
  static constexpr engine::Wait wfs1_5 = engine::Seconds(1.5f);
  static constexpr engine::Wait wfs3 = engine::Seconds(3);
};

}  // namespace foundation

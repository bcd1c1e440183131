#pragma once

#include "engine/scene/behaviour.h"

namespace game {

/// Counts down to midnight on the label of its own object.
class RemainingTimeText final : public engine::Behaviour {
 public:
  /// Shown until the clock is ready.
  static constexpr const char* kUnknown = "-:-:-";

  engine::Event<> onDayChange;

 private:
  void OnEnabled() override { _coroutine = StartTask(CountDown()); }
  void OnDisabled() override { _coroutine.Stop(); }

  engine::Task CountDown();

  engine::TaskHandle _coroutine;
};

}  // namespace game

#pragma once

#include <cstdint>

namespace engine {

/// Game time follows the time scale and stops with it; real time does not.
enum class TimeBase { Game, Real };

/// The running engine's clocks, in seconds unless the name says otherwise.
class Time {
 public:
  /// Time since the engine started, as of this frame's beginning.
  static double now(TimeBase base = TimeBase::Game);
  /// How much this frame advanced, with a long frame cut short. During a physics step, game time answers
  /// `step()`.
  static float delta(TimeBase base = TimeBase::Game);
  static double realNow() { return now(TimeBase::Real); }
  static float realDelta() { return delta(TimeBase::Real); }
  /// 0 until the first frame begins.
  static std::uint64_t frame();

  static float scale();
  static void SetScale(float scale);

  /// The length of a physics step in game time.
  static float step();
  /// Never goes below `kShortestStep`.
  static void SetStep(float seconds);
  static bool inPhysicsStep();
  /// How far the frame lies between the last physics step and the next, from 0 to 1.
  static float stepFraction();

  /// The device's calendar time, which its owner may set back.
  static std::int64_t utcMilliseconds();
  /// What to add to UTC to get the device's wall-clock time.
  static std::int64_t localOffsetMilliseconds();

  static constexpr float kDefaultStep = 0.02f;
  static constexpr float kShortestStep = 1e-4f;

 private:
  friend class Engine;

  /// Returns the number of physics steps that the frame owes.
  static int BeginFrame();
  static void SetInPhysicsStep(bool inStep);
};

}  // namespace engine

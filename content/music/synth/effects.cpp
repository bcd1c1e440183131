/*
 * Provides the echo, the hall and the final limiter of a mix. Both effects are networks of `Delay`
 * lines that read the lines' outputs first and then feed them.
 */
#include "content/music/synth/effects.h"

#include <array>

namespace content::synth {
namespace {

using engine::Vec2;

/// Keeps a dying tail away from the denormal numbers, which are slow.
constexpr float kInaudible = 1e-12f;

// Eight walls at distances with no common measure, each reflecting into all the others.
constexpr std::array<std::size_t, 8> kDistances = {1123, 1427, 1777, 2099, 2473, 2851, 3271, 3739};

}  // namespace

// Writes, steps on, then reads the oldest sample, which is heard at the next call, so the delay is
// exactly the line's length. That length must be at least 1.
void Delay::Feed(float input) {
  _line[_next] = input + kInaudible;
  if (++_next == _line.size()) _next = 0;
  _output += (_line[_next] - _output) * _brightness;
}

Echo::Echo(double delaySeconds)
    : _left(static_cast<std::size_t>(delaySeconds * engine::kSampleRate), 0.4f),
      _right(static_cast<std::size_t>(delaySeconds * engine::kSampleRate), 0.4f) {}

Vec2 Echo::operator()(float input) {
  constexpr float kFeedback = 0.5f;
  const Vec2 heard(_left.output(), _right.output());
  // Only the left line takes the input, so repeats arrive left at 1, right at 0.5, left at 0.25.
  _left.Feed(input + kFeedback * heard.y);
  _right.Feed(kFeedback * heard.x);
  return heard;
}

Reverb::Reverb() {
  _walls.reserve(kDistances.size());
  for (const std::size_t distance : kDistances) _walls.emplace_back(distance, 0.55f);
}

Vec2 Reverb::operator()(float input) {
  constexpr float kReflectivity = 0.8f;
  Vec2 heard(0);
  for (std::size_t i = 0; i < _walls.size(); i += 2)
    heard += Vec2(_walls[i].output(), _walls[i + 1].output());
  const float scattered = (heard.x + heard.y) * 2 / kDistances.size();
  // Subtracting a quarter of the summed outputs mixes the walls without adding energy, so a
  // reflectivity below 1 makes the tail die away.
  for (Delay& wall : _walls) wall.Feed(input + kReflectivity * (wall.output() - scattered));
  return heard * 0.35f;
}

// The bend approaches 0.55 + 0.35 = 0.9; an input of 0.9 gives about 0.82.
float SoftClip(float sample) {
  constexpr float kKnee = 0.55f;
  constexpr float kRoom = 0.35f;
  const float excess = std::abs(sample) - kKnee;
  return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

}  // namespace content::synth

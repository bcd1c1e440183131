#include "content/music/synth/effects.h"

#include <array>

namespace content::synth {
namespace {

using engine::Samples;
using engine::Vec2;

/// Longer than either effect rings.
constexpr std::size_t kRunUp = 3 * std::size_t{engine::kSampleRate};
/// Keeps a dying tail away from the denormal numbers, which are slow.
constexpr float kInaudible = 1e-12f;

/// A delay line that loses its treble.
class Delay {
 public:
  Delay(std::size_t length, float brightness) : _line(length), _brightness(brightness) {}

  float output() const { return _output; }

  void Feed(float input) {
    _line[_next] = input + kInaudible;
    if (++_next == _line.size()) _next = 0;
    _output += (_line[_next] - _output) * _brightness;
  }

 private:
  std::vector<float> _line;
  float _brightness;
  std::size_t _next = 0;
  float _output = 0;
};

/// Plays the loop's end into `effect` first, so that the beginning finds it ringing as it will on a repeat.
void AddAroundLoop(std::span<const float> send, Samples& mix, auto effect) {
  for (const float sample : send.last(std::min(kRunUp, send.size()))) effect(sample);
  for (std::size_t i = 0; i < send.size(); ++i) mix[i] += effect(send[i]);
}

}  // namespace

void AddEcho(std::span<const float> send, double delaySeconds, Samples& mix) {
  constexpr float kFeedback = 0.5f;
  const auto length = static_cast<std::size_t>(delaySeconds * engine::kSampleRate);
  Delay left(length, 0.4f), right(length, 0.4f);
  AddAroundLoop(send, mix, [&](float input) {
    const Vec2 heard(left.output(), right.output());
    left.Feed(input + kFeedback * heard.y);
    right.Feed(kFeedback * heard.x);
    return heard;
  });
}

void AddReverb(std::span<const float> send, Samples& mix) {
  // Eight walls at distances with no common measure, each reflecting into all the others.
  constexpr std::array<std::size_t, 8> kDistances = {1123, 1427, 1777, 2099, 2473, 2851, 3271, 3739};
  constexpr float kReflectivity = 0.8f;
  std::vector<Delay> walls;
  walls.reserve(kDistances.size());
  for (const std::size_t distance : kDistances) walls.emplace_back(distance, 0.55f);

  AddAroundLoop(send, mix, [&](float input) {
    Vec2 heard(0);
    for (std::size_t i = 0; i < walls.size(); i += 2) heard += Vec2(walls[i].output(), walls[i + 1].output());
    const float scattered = (heard.x + heard.y) * 2 / kDistances.size();
    for (Delay& wall : walls) wall.Feed(input + kReflectivity * (wall.output() - scattered));
    return heard * 0.35f;
  });
}

float SoftClip(float sample) {
  constexpr float kKnee = 0.55f;
  constexpr float kRoom = 0.35f;
  const float excess = std::abs(sample) - kKnee;
  return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

}  // namespace content::synth

#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

// Each is fed a loop's send one sample at a time, and answers what it adds to the mix then.
namespace content::synth {

/// A delay line that loses its treble.
class Delay {
 public:
  Delay(std::size_t length, float brightness) : _line(length), _brightness(brightness) {}

  float output() const { return _output; }
  void Feed(float input);

 private:
  std::vector<float> _line;
  float _brightness;
  std::size_t _next = 0;
  float _output = 0;
};

/// Repeats of the send that grow duller as they bounce from left to right.
class Echo {
 public:
  explicit Echo(double delaySeconds);
  engine::Vec2 operator()(float input);

 private:
  Delay _left, _right;
};

/// The sound of the send in a hall.
class Reverb {
 public:
  Reverb();
  engine::Vec2 operator()(float input);

 private:
  std::vector<Delay> _walls;
};

/// Longer than either effect rings, so that a loop's end played into them first leaves them ringing as they
/// will at its beginning on a repeat.
inline constexpr std::size_t kRunUp = 3 * std::size_t{engine::kSampleRate};

/// Leaves quiet samples as they are, and bends loud ones so that none reaches full scale.
float SoftClip(float sample);

}  // namespace content::synth

#pragma once

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"

// The parts that instruments are made of. Each gives or takes one sample a call.
namespace content::synth {

inline constexpr float kSampleSeconds = 1.f / engine::kSampleRate;

/// Of a MIDI note number: 69 is the A at 440 Hz.
inline float Frequency(float pitch) { return 440 * std::exp2((pitch - 69) / 12); }

/// Falls from 1 to a third in about `seconds`.
inline float Decay(float time, float seconds) { return std::exp(-time / seconds); }

/// Saw and pulse have their jumps rounded off, so that high notes do not alias.
class Oscillator {
 public:
  explicit Oscillator(float phase = 0) : _phase(phase) {}

  float Sine(float hertz, float phaseShift = 0) {
    Advance(hertz);
    return std::sin(2 * engine::kPi * _phase + phaseShift);
  }

  float Saw(float hertz) {
    Advance(hertz);
    return SawAt(_phase);
  }

  float Pulse(float hertz, float width) {
    Advance(hertz);
    return SawAt(_phase) - SawAt(Wrap(_phase + width));
  }

 private:
  static float Wrap(float phase) { return phase < 1 ? phase : phase - 1; }

  void Advance(float hertz) {
    _step = hertz * kSampleSeconds;
    _phase = Wrap(_phase + _step);
  }

  float SawAt(float phase) const {
    const float sinceJump = std::max(1 - phase / _step, 0.f);
    const float untilJump = std::max(1 - (1 - phase) / _step, 0.f);
    return 2 * phase - 1 + sinceJump * sinceJump - untilJump * untilJump;
  }

  float _phase;
  float _step = 0;
};

/// The same hiss every time.
class Noise {
 public:
  float operator()() { return _random.Between(-1, 1); }

 private:
  engine::RandomGenerator _random{1};
};

/// A two-pole state-variable filter, stable however fast its cut-off moves.
class Filter {
 public:
  struct Bands {
    float low, band, high;
  };

  explicit Filter(float resonance = 0.7f) : _damping(1 / resonance) {}

  Bands operator()(float input, float cutOffHertz) {
    const float g = std::tan(engine::kPi * std::min(cutOffHertz * kSampleSeconds, 0.45f));
    const float high = (input - (_damping + g) * _band - _low) / (1 + g * (_damping + g));
    const float band = g * high + _band;
    const float low = g * band + _low;
    _band = band + g * high;
    _low = low + g * band;
    return {low, band, high};
  }

 private:
  float _damping;
  float _band = 0;
  float _low = 0;
};

}  // namespace content::synth

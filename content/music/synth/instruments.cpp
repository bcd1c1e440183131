#include "content/music/synth/instruments.h"

#include <array>

#include "content/music/synth/signal.h"

namespace content::synth {
namespace {

using engine::Clamp01;
using engine::Samples;
using engine::Vec2;

struct Envelope {
  float attack = 0.001f;
  float held = 0;
  float release = 0;
};

/// Samples `wave`, a function of time that gives one channel or two, and fades it in and out.
Samples Sound(Envelope envelope, auto wave) {
  Samples samples(std::lround((envelope.held + envelope.release) * engine::kSampleRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) * kSampleSeconds;
    const float fade = Clamp01(1 - (time - envelope.held) / envelope.release);
    samples[i] = Vec2(wave(time)) * (Clamp01(time / envelope.attack) * fade * fade);
  }
  return samples;
}

Samples Cymbal(float ring, float lowestHertz) {
  Noise noise;
  Filter body, top;
  return Sound({.held = 2 * ring, .release = 2 * ring},
               [&](float t) { return top(body(noise(), lowestHertz).high, 12000).low * Decay(t, ring); });
}

/// Saws tuned a little apart, a pair for each ear.
class Ensemble {
 public:
  Vec2 operator()(float hertz, float cutOffHertz) {
    const float left = _saws[0].Saw(hertz * 0.9945f) + _saws[1].Saw(hertz * 1.002f);
    const float right = _saws[2].Saw(hertz * 1.0055f) + _saws[3].Saw(hertz * 0.998f);
    return Vec2(_left(left, cutOffHertz).low, _right(right, cutOffHertz).low) * 0.5f;
  }

 private:
  std::array<Oscillator, 4> _saws{Oscillator(0.1f), Oscillator(0.3f), Oscillator(0.2f), Oscillator(0.f)};
  Filter _left, _right;
};

}  // namespace

Samples Kick(float, float) {
  Oscillator skin;
  return Sound({.held = 0.12f, .release = 0.14f}, [&](float t) {
    const float hertz = 52 + 130 * Decay(t, 0.028f) + 900 * Decay(t, 0.002f);
    return std::tanh(1.8f * skin.Sine(hertz) * Decay(t, 0.13f));
  });
}

Samples Snare(float, float) {
  Oscillator skin;
  Noise noise;
  Filter wires(0.5f);
  return Sound({.held = 0.15f, .release = 0.15f}, [&](float t) {
    return 0.6f * skin.Sine(185 + 90 * Decay(t, 0.012f)) * Decay(t, 0.05f) +
           2.2f * wires(noise(), 3000).band * Decay(t, 0.075f);
  });
}

Samples Clap(float, float) {
  constexpr float kBetweenHands = 0.009f;
  Noise noise;
  Filter palms(1.2f);
  return Sound({.held = 0.15f, .release = 0.15f}, [&](float t) {
    const float sinceLast = t - 2 * kBetweenHands;
    const float burst = sinceLast < 0 ? Decay(std::fmod(t, kBetweenHands), 0.004f) : Decay(sinceLast, 0.06f);
    return 2 * palms(noise(), 1500).band * burst;
  });
}

Samples ClosedHat(float, float) { return Cymbal(0.018f, 7500); }
Samples OpenHat(float, float) { return Cymbal(0.07f, 6500); }
Samples Crash(float, float) { return Cymbal(0.6f, 4000); }

Samples Riser(float, float seconds) {
  Noise noise;
  Filter left(2), right(2);
  return Sound({.attack = seconds, .held = seconds, .release = 0.08f}, [&](float t) {
    const float hertz = 400 * std::exp2(4 * t / seconds);
    return Vec2{left(noise(), hertz).band, right(noise(), hertz).band};
  });
}

Samples Bass(float hertz, float seconds) {
  // The saw carries the line on small speakers, and the sine on large ones.
  Oscillator saw(0.5f), sub;
  Filter filter(1.3f);
  return Sound({.attack = 0.003f, .held = seconds, .release = 0.04f}, [&](float t) {
    const float growl = filter(saw.Saw(hertz), 480 + 1700 * Decay(t, 0.06f)).low;
    return std::tanh(1.1f * growl + 0.45f * sub.Sine(hertz));
  });
}

Samples Pad(float hertz, float seconds) {
  Ensemble strings;
  return Sound({.attack = 0.12f, .held = seconds, .release = 0.35f},
               [&](float t) { return strings(hertz, 2000 - 1100 * Decay(t, 0.7f)); });
}

Samples Stab(float hertz, float seconds) {
  Ensemble brass;
  return Sound({.attack = 0.003f, .held = seconds, .release = 0.1f},
               [&](float t) { return brass(hertz, 1300 + 5500 * Decay(t, 0.08f)) * Decay(t, 0.4f); });
}

Samples Pluck(float hertz, float) {
  Oscillator string;
  Filter filter(1.5f);
  return Sound({.attack = 0.002f, .held = 0.1f, .release = 0.2f}, [&](float t) {
    return filter(string.Pulse(hertz, 0.3f), hertz * (1.5f + 7 * Decay(t, 0.035f))).low * Decay(t, 0.11f);
  });
}

Samples Bell(float hertz, float seconds) {
  Oscillator carrier, modulator, tine;
  return Sound({.attack = 0.002f, .held = seconds, .release = 0.45f}, [&](float t) {
    const float brightness = 0.5f + 1.3f * Decay(t, 0.18f);
    const float body = carrier.Sine(hertz, brightness * modulator.Sine(2 * hertz));
    return 0.85f * body * Decay(t, 0.7f) + 0.15f * tine.Sine(4 * hertz) * Decay(t, 0.08f);
  });
}

Samples Lead(float hertz, float seconds) {
  Oscillator pulse, saw, vibrato;
  Filter filter(0.9f);
  return Sound({.attack = 0.005f, .held = seconds, .release = 0.09f}, [&](float t) {
    // Like a singer, it scoops up to the note and wavers only on a long one.
    const float waver = 0.007f * Clamp01((t - 0.18f) / 0.2f) * vibrato.Sine(5.6f);
    const float sung = hertz * (1 + waver - 0.03f * Decay(t, 0.012f));
    const float tone = 0.65f * pulse.Pulse(sung, 0.42f) + 0.35f * saw.Saw(sung * 1.004f);
    return filter(tone, 2800 + 3500 * Decay(t, 0.12f)).low * (0.7f + 0.3f * Decay(t, 0.12f));
  });
}

}  // namespace content::synth

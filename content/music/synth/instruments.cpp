/*
 * Turns a pitch and a held time into the samples of one note. Each instrument function pairs an
 * envelope with a wave, a lambda that owns its oscillators and filters, and `Sound` wraps the two
 * in a `Shaped`. A caller then draws samples through `Render`, either piece by piece as the mixing
 * desk does or all at once as `Strike` does. Because a wave's state lives in its captures,
 * overlapping notes of one instrument do not disturb each other.
 */
#include "content/music/synth/instruments.h"

#include <array>

#include "content/music/synth/signal.h"

namespace content::synth {
namespace {

using engine::Clamp01;
using engine::Samples;
using engine::Vec2;

// Times in seconds. `attack` runs inside `held`, and a note lasts `held + release`. Both `attack`
// and `release` are divisors, so neither may be 0.
struct Envelope {
  float attack = 0.001f;
  float held = 0;
  float release = 0;
};

/// Samples `wave`, a function of time that gives one channel or two and keeps its own state, and fades it in
/// and out.
template <class Wave>
class Shaped final : public NoteSound {
 public:
  Shaped(Envelope envelope, Wave wave)
      : NoteSound(std::lround((envelope.held + envelope.release) * engine::kSampleRate)),
        _envelope(envelope),
        _wave(std::move(wave)) {}

  void Render(std::span<Vec2> samples) override {
    for (Vec2& sample : samples) {
      // `_made` carries on from call to call, so a note rendered in several pieces has no seam
      // between them.
      const float time = static_cast<float>(_made++) * kSampleSeconds;
      // Stays at 1 until `held` has passed, then falls to 0, and is squared below. With a release
      // of 0.09, a lead is at 0.5 squared, a quarter of its level, 0.045 seconds into it.
      const float fade = Clamp01(1 - (time - _envelope.held) / _envelope.release);
      sample = Vec2(_wave(time)) * (Clamp01(time / _envelope.attack) * fade * fade);
    }
  }

 private:
  Envelope _envelope;
  Wave _wave;
  std::size_t _made = 0;
};

template <class Wave>
std::unique_ptr<NoteSound> Sound(Envelope envelope, Wave wave) {
  return std::make_unique<Shaped<Wave>>(envelope, std::move(wave));
}

// Keeps the noise between `lowestHertz` and 12000 Hz. The note lasts four times `ring`, so a crash
// takes 2.4 seconds and a closed hat 0.072.
std::unique_ptr<NoteSound> Cymbal(float ring, float lowestHertz) {
  return Sound({.held = 2 * ring, .release = 2 * ring},
               [noise = Noise(), body = Filter(), top = Filter(), ring, lowestHertz](float t) mutable {
                 return top(body(noise(), lowestHertz).high, 12000).low * Decay(t, ring);
               });
}

/// Saws tuned a little apart, a pair for each ear.
class Ensemble {
 public:
  Vec2 operator()(float hertz, float cutOffHertz) {
    // The two saws of an ear beat against each other: at 440 Hz the left pair runs at 437.58 and
    // 440.88, about 3.3 beats a second. The right pair beats at the same rate around other
    // pitches, which widens the sound.
    const float left = _saws[0].Saw(hertz * 0.9945f) + _saws[1].Saw(hertz * 1.002f);
    const float right = _saws[2].Saw(hertz * 1.0055f) + _saws[3].Saw(hertz * 0.998f);
    return Vec2(_left(left, cutOffHertz).low, _right(right, cutOffHertz).low) * 0.5f;
  }

 private:
  std::array<Oscillator, 4> _saws{Oscillator(0.1f), Oscillator(0.3f), Oscillator(0.2f), Oscillator(0.f)};
  Filter _left, _right;
};

}  // namespace

Samples Strike(Instrument instrument, float hertz, float seconds) {
  const auto sound = instrument(hertz, seconds);
  Samples samples(sound->length());
  sound->Render(samples);
  return samples;
}

std::unique_ptr<NoteSound> Kick(float, float) {
  return Sound({.held = 0.12f, .release = 0.14f}, [skin = Oscillator()](float t) mutable {
    // Two falling terms of different speeds settle on 52 Hz: the 900 makes the click and the
    // slower 130 the thump.
    const float hertz = 52 + 130 * Decay(t, 0.028f) + 900 * Decay(t, 0.002f);
    return std::tanh(1.8f * skin.Sine(hertz) * Decay(t, 0.13f));
  });
}

std::unique_ptr<NoteSound> Snare(float, float) {
  return Sound({.held = 0.15f, .release = 0.15f},
               [skin = Oscillator(), noise = Noise(), wires = Filter(0.5f)](float t) mutable {
                 return 0.6f * skin.Sine(185 + 90 * Decay(t, 0.012f)) * Decay(t, 0.05f) +
                        2.2f * wires(noise(), 3000).band * Decay(t, 0.075f);
               });
}

std::unique_ptr<NoteSound> Clap(float, float) {
  constexpr float kBetweenHands = 0.009f;
  return Sound({.held = 0.15f, .release = 0.15f}, [noise = Noise(), palms = Filter(1.2f)](float t) mutable {
    const float sinceLast = t - 2 * kBetweenHands;
    // Below 0.018 seconds `fmod` restarts the burst every 0.009, giving two short claps; the third
    // begins at 0.018 and has the long tail.
    const float burst = sinceLast < 0 ? Decay(std::fmod(t, kBetweenHands), 0.004f) : Decay(sinceLast, 0.06f);
    return 2 * palms(noise(), 1500).band * burst;
  });
}

std::unique_ptr<NoteSound> ClosedHat(float, float) { return Cymbal(0.018f, 7500); }
std::unique_ptr<NoteSound> OpenHat(float, float) { return Cymbal(0.07f, 6500); }
std::unique_ptr<NoteSound> Crash(float, float) { return Cymbal(0.6f, 4000); }

std::unique_ptr<NoteSound> Riser(float, float seconds) {
  return Sound({.attack = seconds, .held = seconds, .release = 0.08f},
               [noise = Noise(), left = Filter(2), right = Filter(2), seconds](float t) mutable {
                 // Climbs four octaves over the note: 400 Hz at the start, 1600 halfway, 6400 at
                 // `seconds`, which must be above 0.
                 const float hertz = 400 * std::exp2(4 * t / seconds);
                 // The braces fix the order of the two `noise()` draws, left before right, which
                 // parentheses would leave to the compiler. Each ear gets its own noise.
                 return Vec2{left(noise(), hertz).band, right(noise(), hertz).band};
               });
}

std::unique_ptr<NoteSound> Bass(float hertz, float seconds) {
  // The saw carries the line on small speakers, and the sine on large ones.
  return Sound({.attack = 0.003f, .held = seconds, .release = 0.04f},
               [saw = Oscillator(0.5f), sub = Oscillator(), filter = Filter(1.3f), hertz](float t) mutable {
                 const float growl = filter(saw.Saw(hertz), 480 + 1700 * Decay(t, 0.06f)).low;
                 return std::tanh(1.1f * growl + 0.45f * sub.Sine(hertz));
               });
}

std::unique_ptr<NoteSound> Pad(float hertz, float seconds) {
  return Sound({.attack = 0.12f, .held = seconds, .release = 0.35f},
               [strings = Ensemble(), hertz](float t) mutable {
                 // The filter opens towards 2000 Hz as the note goes on, whereas the stab's closes
                 // towards 1300.
                 return strings(hertz, 2000 - 1100 * Decay(t, 0.7f));
               });
}

std::unique_ptr<NoteSound> Stab(float hertz, float seconds) {
  return Sound({.attack = 0.003f, .held = seconds, .release = 0.1f},
               [brass = Ensemble(), hertz](float t) mutable {
                 return brass(hertz, 1300 + 5500 * Decay(t, 0.08f)) * Decay(t, 0.4f);
               });
}

// Ignores `seconds`, so each note lasts 0.3 seconds however long it is written. The filter follows
// the pitch, resting at 1.5 times it, which keeps low and high notes alike in tone.
std::unique_ptr<NoteSound> Pluck(float hertz, float) {
  return Sound({.attack = 0.002f, .held = 0.1f, .release = 0.2f},
               [string = Oscillator(), filter = Filter(1.5f), hertz](float t) mutable {
                 return filter(string.Pulse(hertz, 0.3f), hertz * (1.5f + 7 * Decay(t, 0.035f))).low *
                        Decay(t, 0.11f);
               });
}

std::unique_ptr<NoteSound> Bell(float hertz, float seconds) {
  return Sound(
      {.attack = 0.002f, .held = seconds, .release = 0.45f},
      [carrier = Oscillator(), modulator = Oscillator(), tine = Oscillator(), hertz](float t) mutable {
        const float brightness = 0.5f + 1.3f * Decay(t, 0.18f);
        // The modulator runs an octave above the carrier, and its shrinking depth dulls the bell
        // as it rings; the `tine` two octaves up only colours the strike.
        const float body = carrier.Sine(hertz, brightness * modulator.Sine(2 * hertz));
        return 0.85f * body * Decay(t, 0.7f) + 0.15f * tine.Sine(4 * hertz) * Decay(t, 0.08f);
      });
}

std::unique_ptr<NoteSound> Lead(float hertz, float seconds) {
  return Sound({.attack = 0.005f, .held = seconds, .release = 0.09f},
               [pulse = Oscillator(), saw = Oscillator(), vibrato = Oscillator(), filter = Filter(0.9f),
                hertz](float t) mutable {
                 // Like a singer, it scoops up to the note and wavers only on a long one.
                 const float waver = 0.007f * Clamp01((t - 0.18f) / 0.2f) * vibrato.Sine(5.6f);
                 // The waver is nil until 0.18 seconds and full at 0.38, when a 440 Hz note swings
                 // about 3 Hz either way. The scoop starts up to 3% flat and is soon gone.
                 const float sung = hertz * (1 + waver - 0.03f * Decay(t, 0.012f));
                 const float tone = 0.65f * pulse.Pulse(sung, 0.42f) + 0.35f * saw.Saw(sung * 1.004f);
                 return filter(tone, 2800 + 3500 * Decay(t, 0.12f)).low * (0.7f + 0.3f * Decay(t, 0.12f));
               });
}

}  // namespace content::synth

#pragma once

#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"

namespace content::synth {

/// One note's sound, made a little at a time from its beginning, so that a long note is never held whole. It
/// begins and ends in silence.
class NoteSound {
 public:
  explicit NoteSound(std::size_t length) : _length(length) {}
  virtual ~NoteSound() = default;

  /// In samples.
  std::size_t length() const { return _length; }
  /// Makes the samples that follow those made before.
  virtual void Render(std::span<engine::Vec2> samples) = 0;

 private:
  std::size_t _length;
};

/// Sounds one note that is held for `seconds`, with its release.
using Instrument = std::unique_ptr<NoteSound> (*)(float hertz, float seconds);

/// The whole of one note's sound at once, for a short one.
engine::Samples Strike(Instrument instrument, float hertz, float seconds);

// Drums take no notice of pitch, and only the riser of length.
std::unique_ptr<NoteSound> Kick(float hertz, float seconds);
std::unique_ptr<NoteSound> Snare(float hertz, float seconds);
std::unique_ptr<NoteSound> Clap(float hertz, float seconds);
std::unique_ptr<NoteSound> ClosedHat(float hertz, float seconds);
std::unique_ptr<NoteSound> OpenHat(float hertz, float seconds);
std::unique_ptr<NoteSound> Crash(float hertz, float seconds);
std::unique_ptr<NoteSound> Riser(float hertz, float seconds);

std::unique_ptr<NoteSound> Bass(float hertz, float seconds);
std::unique_ptr<NoteSound> Pad(float hertz, float seconds);
std::unique_ptr<NoteSound> Stab(float hertz, float seconds);
std::unique_ptr<NoteSound> Pluck(float hertz, float seconds);
std::unique_ptr<NoteSound> Bell(float hertz, float seconds);
std::unique_ptr<NoteSound> Lead(float hertz, float seconds);

}  // namespace content::synth

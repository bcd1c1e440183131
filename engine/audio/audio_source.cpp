/*
 * Keeps a source's state and clock: `Play` joins the audio system's list, `Stop` leaves it, and
 * `Advance` moves the clock between.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  Stop();
  _clip = std::move(clip);
}

void AudioSource::Play() {
  Stop();
  if (!_clip || !running()) return;
  _state = State::Playing;
  PerEngine<AudioSystem>().Join(*this);
}

void AudioSource::Stop() {
  if (_state != State::Stopped) PerEngine<AudioSystem>().Leave(*this);
  _state = State::Stopped;
  _time = 0;
}

void AudioSource::Pause() {
  if (_state == State::Playing) _state = State::Paused;
}

void AudioSource::UnPause() {
  if (_state == State::Paused) _state = State::Playing;
}

void AudioSource::Advance(double seconds) {
  if (!playing()) return;
  _time += seconds;
  if (_time < _clip->seconds()) return;
  // A loop keeps the overshoot: 2.5 seconds into a 2-second clip becomes 0.5.
  _time = loop ? std::fmod(_time, _clip->seconds()) : 0;
  // Not `Stop`, which would erase from the system's list while `Update` walks it.
  if (!loop) _state = State::Stopped;
}

}  // namespace engine

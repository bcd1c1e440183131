/*
 * Works out a fader's level only when asked, from its last fade's ends and start time.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace engine {

float AudioMixerGroup::volume() const {
  if (_fadeSeconds <= 0) return _to;
  return Lerp(_from, _to, static_cast<float>(Time::realNow() - _fadeBegins) / _fadeSeconds);
}

void AudioMixerGroup::FadeTo(float volume, float seconds) {
  // Read before the fields change, so a fade cut short goes on from where it was.
  _from = this->volume();
  _to = Clamp01(volume);
  _fadeBegins = Time::realNow();
  _fadeSeconds = seconds;
}

void AudioMixerSnapshot::TransitionTo(float seconds) const {
  for (const Level& level : levels) level.group->FadeTo(level.volume, seconds);
}

}  // namespace engine

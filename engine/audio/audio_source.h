#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, on real time and at no particular place. What it reports follows the engine's
/// clock, so a run is the same whether or not anything is heard. It stops when it is disabled.
class AudioSource final : public Component {
 public:
  // Set by the scene, and at any time afterwards.
  bool loop = false;
  bool mute = false;
  float volume = 1;
  std::shared_ptr<AudioMixerGroup> output;

  const std::shared_ptr<AudioClip>& clip() const { return _clip; }
  /// Stops whatever was playing.
  void SetClip(std::shared_ptr<AudioClip> clip);

  /// From the beginning. Nothing plays without a clip, or while the source is not running.
  void Play();
  void Stop();
  void Pause();
  void UnPause();

  /// False while paused, and once a clip that does not loop has ended.
  bool playing() const { return _state == State::Playing; }
  /// Seconds into the clip; 0 when stopped or ended.
  double time() const { return _time; }

 private:
  friend class AudioSystem;

  enum class State { Stopped, Playing, Paused };

  void OnDisabled() override { Stop(); }

  void Advance(double seconds);
  float gain() const { return mute ? 0 : volume * (output ? output->gain() : 1); }

  std::shared_ptr<AudioClip> _clip;
  State _state = State::Stopped;
  double _time = 0;
};

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "foundation/tasks/sequence.h"
#include "game/audio/sound_manager/sound_models.h"

namespace Velkor::Services::GameTools::Sound {

/// One sound that is playing. When it stops or its clip ends, it destroys the object that it is on.
class VelkorAudioSource final : public engine::Behaviour {
 public:
  using EndAction = std::function<void(VelkorAudioSource&)>;

  /// Called once, however the sound stops.
  EndAction OnEnd;

  /// With no `audioSource`, it adds one to its own object.
  VelkorAudioSource& Init(IdentifiedAudioClip clip,
                          const std::shared_ptr<engine::AudioMixerGroup>& mixer = {},
                          engine::Ref<engine::AudioSource> audioSource = {}, EndAction onEnd = {});
  /// Takes over a source with the clip that it has.
  VelkorAudioSource& Init(engine::AudioSource& audioSource, SoundType type);

  void Play();
  void Stop();
  void Pause();
  /// Goes on after a pause; otherwise plays again, unless it is playing.
  void Resume();
  void Mute() { SetMuted(true); }
  void UnMute() { SetMuted(false); }
  /// Plays another clip from its beginning, muted or not as before.
  void Replace(IdentifiedAudioClip clip);

  const std::string& ID() const { return _id; }
  const IdentifiedAudioClip& Clip() const { return _clip; }
  engine::AudioSource& AudioSource() const { return *_audioSource; }
  bool IsPaused() const { return _paused; }
  bool IsStopped() const { return _stopped; }
  bool IsMuted() const { return _muted; }
  std::string ToString() const;

 private:
  void OnDestroyed() override { Stop(); }

  void SetMuted(bool muted);
  void StopIfEnded();

  std::string _id;
  IdentifiedAudioClip _clip;
  engine::Ref<engine::AudioSource> _audioSource;
  Sequence _stopSequence;
  bool _paused = false;
  bool _stopped = false;
  bool _muted = false;
};

}  // namespace Velkor::Services::GameTools::Sound

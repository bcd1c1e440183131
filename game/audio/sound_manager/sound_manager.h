#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/audio/sound_manager/velkor_audio_source.h"

namespace Velkor::Services::GameTools::Sound {

/// The registry of the sounds that are playing, by type, with a mute switch for each type. A sound is in it
/// from its `Play` until it stops.
class SoundManager {
 public:
  using Source = engine::Ref<VelkorAudioSource>;
  using Sources = std::vector<Source>;
  using Filter = std::function<bool(const VelkorAudioSource&)>;
  using EndAction = VelkorAudioSource::EndAction;
  using Mixer = std::shared_ptr<engine::AudioMixerGroup>;

  static constexpr const char* AUDIO_SOURCE_IS_NOT_REGISTERED = "AUDIO SOURCE IS NOT REGISTERED";

  // On a new object.
  static Source Play(engine::Vec3 position, IdentifiedAudioClip clip, const Mixer& mixer = {},
                     EndAction onEnd = {});
  static Source Play(engine::SceneObject& parent, IdentifiedAudioClip clip, const Mixer& mixer = {},
                     EndAction onEnd = {});
  // On the source's own object, which is destroyed when the sound stops.
  static Source Play(engine::AudioSource& audioSource, std::shared_ptr<engine::AudioClip> clip,
                     SoundType type, EndAction onEnd = {});
  static Source Play(engine::AudioSource& audioSource, SoundType type, EndAction onEnd = {});
  static Source Play(VelkorAudioSource& source);

  // A source that is not registered is warned of, except by `Resume`.
  static void Stop(Source source);
  static Source Pause(Source source);
  /// One that is not paused begins again.
  static Source Resume(Source source);
  static Source ChangeAudioOn(Source source, IdentifiedAudioClip clip);
  static bool IsSourceRegistered(Source source);

  // These answer the sources that matched, and leave the switches alone.
  static void Stop(const Filter& filter);
  static Sources Pause(const Filter& filter);
  static Sources Resume(const Filter& filter);
  static Sources Mute(const Filter& filter);
  static Sources UnMute(const Filter& filter);
  /// Stops everything.
  static void Flush();

  // The switches hold for the sounds that are playing and for those to come.
  static void Mute(SoundType type);
  static void UnMute(SoundType type);
  static void MuteMusic() { Mute(SoundType::Music); }
  static void MuteFX() { Mute(SoundType::FX); }
  static void MuteAll();
  static void UnMuteMusic() { UnMute(SoundType::Music); }
  static void UnMuteFX() { UnMute(SoundType::FX); }
  static void UnMuteAll();
  static bool IsMusicMuted();
  static bool IsFXMuted();

  /// `timeDelay` is the length of the transition, in seconds.
  static const IdentifiedSnapshot& ChangeSnapshot(IdentifiedSnapshot snapshot, int timeDelay);
  static const std::optional<IdentifiedSnapshot>& ActiveSnapshot();

 private:
  friend class VelkorAudioSource;

  static void Unregister(VelkorAudioSource& source);
};

}  // namespace Velkor::Services::GameTools::Sound

/*
 * Passes button clicks to `SoundManagerComponent`. The stop, pause, resume and change buttons act
 * on the last music started, so `PlayMusic` comes first; before it, or after that sound has ended,
 * `Stop` and `Pause` log a warning and `Resume` does nothing.
 */
#pragma once

#include "game/audio/sound_manager/sound_manager_component.h"

namespace Velkor::Services::GameTools::Sound {

/// The buttons of the sound test scene.
class testSound final : public engine::Behaviour {
 public:
  /// The last of each that was started.
  static SoundManager::Source playedMusic();
  static SoundManager::Source playedFx();

  void PlayMusic();
  void PlayFx();
  void Stop() { SoundManagerComponent::Stop(playedMusic()); }
  void Pause() { SoundManagerComponent::Pause(playedMusic()); }
  void Resume() { SoundManagerComponent::Resume(playedMusic()); }
  // With no ID, a category of several clips gives a random one, which may be the clip already
  // playing.
  void ChangeAudio() { SoundManagerComponent::ChangeAudioOn(playedMusic(), "Music"); }

  void MuteAll() { SoundManagerComponent::MuteAll(); }
  void MuteMusic() { SoundManagerComponent::MuteMusic(); }
  void MuteFx() { SoundManagerComponent::MuteFX(); }
  void UnMuteAll() { SoundManagerComponent::UnMuteAll(); }
  void UnMuteMusic() { SoundManagerComponent::UnMuteMusic(); }
  void UnMuteFx() { SoundManagerComponent::UnMuteFX(); }

  void ChangeSnapshotToTest() { SoundManagerComponent::ChangeSnapshot("TEST", kTransitionSeconds); }
  void ChangeSnapshotToMute() { SoundManagerComponent::ChangeSnapshot("MUTE", kTransitionSeconds); }

 private:
  static constexpr int kTransitionSeconds = 15;
};

}  // namespace Velkor::Services::GameTools::Sound

#pragma once

#include <string_view>
#include <vector>

#include "game/audio/sound_manager/sound_manager.h"

namespace Velkor::Services::GameTools::Sound {

/// A scene's catalogue of clips, mixer groups and snapshots, and `SoundManager`'s operations by their names.
/// An empty name is one that is not given. The look-ups answer null for what the catalogue lacks, and throw
/// when no scene has one.
class SoundManagerComponent final : public engine::Behaviour {
 public:
  using Source = SoundManager::Source;

  // Set by the scene.
  std::vector<IdentifiedMixer> Mixers;
  std::vector<IdentifiedSnapshot> Snapshots;
  std::vector<AudioClipsCategory> AudioClips;

  // The switches as of this frame, for display.
  bool MusicIsMuted = false;
  bool FXIsMuted = false;

  /// The last one that woke; null when there is none.
  static SoundManagerComponent* Instance();

  /// A random clip of the category when no `ID` is given, and its only clip whatever the `ID`. Throws when
  /// it has several and none has that `ID`.
  static const IdentifiedAudioClip* GetIdentifiedClip(std::string_view key, std::string_view ID = {});
  static const IdentifiedMixer* GetIdentifiedMixer(std::string_view ID);
  static const IdentifiedSnapshot* GetIdentifiedSnapshot(std::string_view ID);

  // These warn of a name that is not found, and then do nothing.
  static Source Play(std::string_view audioClipCategory, std::string_view audioClipID = {},
                     const engine::Transform* position = nullptr, std::string_view audioMixerGroupID = {});
  static const IdentifiedSnapshot* ChangeSnapshot(std::string_view ID, int timeDelay);
  static Source ChangeAudioOn(Source source, std::string_view category, std::string_view ID = {});

  static void Stop(Source source) { SoundManager::Stop(source); }
  static Source Pause(Source source) { return SoundManager::Pause(source); }
  static Source Resume(Source source) { return SoundManager::Resume(source); }
  static void MuteAll() { SoundManager::MuteAll(); }
  static void MuteMusic() { SoundManager::MuteMusic(); }
  static void MuteFX() { SoundManager::MuteFX(); }
  static void UnMuteAll() { SoundManager::UnMuteAll(); }
  static void UnMuteMusic() { SoundManager::UnMuteMusic(); }
  static void UnMuteFX() { SoundManager::UnMuteFX(); }

 private:
  void OnWake() override;
  void OnFrame() override;
};

}  // namespace Velkor::Services::GameTools::Sound

#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"

namespace game {

/// The race scene's music player.
class SoundController final : public engine::Behaviour {
 public:
  enum class BgmTypeEnum { daily, classic };

  // Set by the scene.
  engine::Ref<engine::AudioSource> _audioSourceBgm;
  std::shared_ptr<engine::AudioClip> _audioClipClassic;
  std::shared_ptr<engine::AudioClip> _audioClipDaily;

  /// The first one that woke; null when there is none.
  static SoundController* Instance();

  void Init() { PlayBgm(BgmTypeEnum::classic); }
  /// From the beginning, even if that track is playing.
  void PlayBgm(BgmTypeEnum type);
  /// A runner has been boosted. The game has no sound for it.
  void PlaySoundEffect() {}

 private:
  void OnWake() override;
};

}  // namespace game

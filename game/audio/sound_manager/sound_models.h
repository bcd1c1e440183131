/*
 * Plain records that give an ID to a clip, a mixer group or a snapshot, so that they can be looked
 * up by name.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace Velkor::Services::GameTools::Sound {
// Inline, so the enclosing namespace sees these names without `models::`.
inline namespace models {

enum class SoundType { FX, Music };

struct IdentifiedAudioClip {
  std::string ID;
  SoundType Type = SoundType::FX;
  std::shared_ptr<engine::AudioClip> AudioClip;

  std::string ToString() const;
};

struct AudioClipsCategory {
  std::string ID;
  std::vector<IdentifiedAudioClip> AudioClips;
};

struct IdentifiedMixer {
  std::string ID;
  std::shared_ptr<engine::AudioMixerGroup> Mixer;
};

struct IdentifiedSnapshot {
  std::string ID;
  engine::AudioMixerSnapshot Snapshot;
};

}  // namespace models
}  // namespace Velkor::Services::GameTools::Sound

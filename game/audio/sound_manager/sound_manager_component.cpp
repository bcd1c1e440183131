/*
 * Resolves names to the clips, mixer groups and snapshots of a scene's catalogue and hands what it
 * finds to `SoundManager`. The catalogue is one reference per engine, set by `OnWake`, so a
 * component that wakes later takes the place of the earlier one for the static methods. Names are
 * resolved before a sound is started or changed.
 */
#include "game/audio/sound_manager/sound_manager_component.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "foundation/core/hullan_log.h"

namespace Velkor::Services::GameTools::Sound {
namespace {

using Source = SoundManager::Source;

constexpr const char* kInvalidMixer = "INVALID AUDIO MIXER ID";
constexpr const char* kInvalidSnapshot = "INVALID AUDIO SNAPSHOT ID";
constexpr const char* kInvalidClipKey = "INVALID AUDIO CLIP KEY";
constexpr const char* kInvalidClipId = "INVALID AUDIO CLIP ID";

engine::Ref<SoundManagerComponent>& catalogue() {
  return engine::PerEngine<engine::Ref<SoundManagerComponent>>();
}

// The first entry with the ID wins when there are duplicates. The pointer goes into the
// catalogue's own vector, so it is good until that vector changes.
template <class Entry>
const Entry* FindById(const std::vector<Entry>& entries, std::string_view id) {
  const auto found = std::ranges::find(entries, id, &Entry::ID);
  return found == entries.end() ? nullptr : &*found;
}

// A `nullptr_t` converts to a null `Source` as well as to a null pointer, so one helper serves
// methods of both kinds.
std::nullptr_t Refuse(const char* warning) {
  foundation::HullanLog::LogWarning(warning);
  return nullptr;
}

}  // namespace

SoundManagerComponent* SoundManagerComponent::Instance() { return catalogue().get(); }

void SoundManagerComponent::OnWake() { catalogue() = this; }

void SoundManagerComponent::OnFrame() {
  MusicIsMuted = SoundManager::IsMusicMuted();
  FXIsMuted = SoundManager::IsFXMuted();
}

const IdentifiedAudioClip* SoundManagerComponent::GetIdentifiedClip(std::string_view key,
                                                                    std::string_view ID) {
  const AudioClipsCategory* category = FindById(catalogue()->AudioClips, key);
  if (!category || category->AudioClips.empty()) return nullptr;
  const auto& clips = category->AudioClips;
  if (clips.size() == 1) return &clips.front();
  if (ID.empty()) return &clips[engine::Random::Range(0, static_cast<int>(clips.size()))];
  if (const auto* clip = FindById(clips, ID)) return clip;
  // Unlike an unknown category, this is thrown, so it passes through `Play` and `ChangeAudioOn` to
  // their caller instead of being logged.
  throw std::invalid_argument(kInvalidClipId);
}

const IdentifiedMixer* SoundManagerComponent::GetIdentifiedMixer(std::string_view ID) {
  return FindById(catalogue()->Mixers, ID);
}

const IdentifiedSnapshot* SoundManagerComponent::GetIdentifiedSnapshot(std::string_view ID) {
  return FindById(catalogue()->Snapshots, ID);
}

Source SoundManagerComponent::Play(std::string_view audioClipCategory, std::string_view audioClipID,
                                   const engine::Transform* position, std::string_view audioMixerGroupID) {
  SoundManager::Mixer mixer;
  if (!audioMixerGroupID.empty()) {
    if (const auto* entry = GetIdentifiedMixer(audioMixerGroupID)) mixer = entry->Mixer;
    // Catches an unknown ID and also an entry whose mixer group is unset.
    if (!mixer) return Refuse(kInvalidMixer);
  }
  const auto* clip = GetIdentifiedClip(audioClipCategory, audioClipID);
  if (!clip) return Refuse(kInvalidClipKey);
  return SoundManager::Play((position ? *position : catalogue()->transform()).position(), *clip, mixer);
}

const IdentifiedSnapshot* SoundManagerComponent::ChangeSnapshot(std::string_view ID, int timeDelay) {
  const auto* snapshot = GetIdentifiedSnapshot(ID);
  // The answer points to the copy kept by `SoundManager`, not to the catalogue's entry.
  return snapshot ? &SoundManager::ChangeSnapshot(*snapshot, timeDelay) : Refuse(kInvalidSnapshot);
}

Source SoundManagerComponent::ChangeAudioOn(Source source, std::string_view category, std::string_view ID) {
  const auto* clip = GetIdentifiedClip(category, ID);
  // When the clip is not found the answer is null, though the source goes on with its old one.
  return clip ? SoundManager::ChangeAudioOn(source, *clip) : Refuse(kInvalidClipKey);
}

}  // namespace Velkor::Services::GameTools::Sound

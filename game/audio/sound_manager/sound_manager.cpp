/*
 * Starts sounds, keeps the list of those still going and applies a mute switch to each sound type.
 * The `Play` overloads that take a clip or an engine source end in `PlayOn`, which puts a new
 * `VelkorAudioSource` on an object and passes it to `Play(VelkorAudioSource&)`, where it is muted
 * if need be, registered and started. A sound leaves through `Unregister`, which the source calls
 * from its own `Stop`. The registry, the switches and the active snapshot live in one `Registry`
 * per engine.
 */
#include "game/audio/sound_manager/sound_manager.h"

#include <map>

#include "engine/core/engine.h"
#include "engine/scene/scenes.h"
#include "foundation/core/hullan_log.h"

namespace Velkor::Services::GameTools::Sound {
namespace {

using Source = SoundManager::Source;
using Sources = SoundManager::Sources;

struct Registry {
  std::map<SoundType, Sources> activeSounds;
  std::map<SoundType, bool> mutedType;
  std::optional<IdentifiedSnapshot> activeSnapshot;
};

Registry& registry() { return engine::PerEngine<Registry>(); }

bool CheckRegistered(Source source) {
  if (SoundManager::IsSourceRegistered(source)) return true;
  foundation::HullanLog::LogWarning(SoundManager::AUDIO_SOURCE_IS_NOT_REGISTERED);
  return false;
}

Sources ApplyToMatching(const SoundManager::Filter& filter, void (VelkorAudioSource::*action)()) {
  // A sound that is stopped leaves the registry, and its end action may start or stop others.
  const auto snapshot = registry().activeSounds;
  Sources matches;
  for (const auto& [type, sources] : snapshot) {
    for (const Source& source : sources) {
      // Checked at each sound's turn rather than beforehand: stopping one may, through its end
      // action, stop another that is still in the copy. A sound started meanwhile is not in the
      // copy and is left alone.
      if (!source || source->IsStopped() || !filter(*source)) continue;
      matches.push_back(source);
      (*source.*action)();
    }
  }
  return matches;
}

SoundManager::Filter OfType(SoundType type) {
  return [type](const VelkorAudioSource& source) { return source.Clip().Type == type; };
}

Source PlayOn(engine::SceneObject& object, IdentifiedAudioClip clip, const SoundManager::Mixer& mixer,
              engine::Ref<engine::AudioSource> audioSource, SoundManager::EndAction onEnd) {
  auto& source = object.Add<VelkorAudioSource>();
  return SoundManager::Play(source.Init(std::move(clip), mixer, audioSource, std::move(onEnd)));
}

}  // namespace

Source SoundManager::Play(engine::Vec3 position, IdentifiedAudioClip clip, const Mixer& mixer,
                          EndAction onEnd) {
  auto& object = engine::Scenes::ActiveRoot().AddChild("Sound", position);
  return PlayOn(object, std::move(clip), mixer, nullptr, std::move(onEnd));
}

Source SoundManager::Play(engine::SceneObject& parent, IdentifiedAudioClip clip, const Mixer& mixer,
                          EndAction onEnd) {
  auto& object = parent.AddChild("Sound");
  object.transform().SetPosition({});
  return PlayOn(object, std::move(clip), mixer, nullptr, std::move(onEnd));
}

Source SoundManager::Play(engine::AudioSource& audioSource, std::shared_ptr<engine::AudioClip> clip,
                          SoundType type, EndAction onEnd) {
  audioSource.SetClip(std::move(clip));
  return Play(audioSource, type, std::move(onEnd));
}

Source SoundManager::Play(engine::AudioSource& audioSource, SoundType type, EndAction onEnd) {
  const auto& clip = audioSource.clip();
  return PlayOn(audioSource.object(), {clip ? clip->name() : "", type, clip}, nullptr, audioSource,
                std::move(onEnd));
}

Source SoundManager::Play(VelkorAudioSource& source) {
  // A stopped source has already given up its object, so it is handed back as it is and not
  // registered again.
  if (source.IsStopped()) return source;
  const SoundType type = source.Clip().Type;
  source.object().SetName(source.ID());
  // A type with no switch yet is entered here as false. Muting comes before the start so that a
  // muted type is not heard for a moment. A source muted through a filter is not unmuted here.
  if (registry().mutedType[type]) source.Mute();
  // Before it plays, because a sound that cannot play stops at once.
  if (!IsSourceRegistered(source)) registry().activeSounds[type].emplace_back(source);
  source.Play();
  return source;
}

void SoundManager::Stop(Source source) {
  if (CheckRegistered(source)) source->Stop();
}

Source SoundManager::Pause(Source source) {
  if (CheckRegistered(source)) source->Pause();
  return source;
}

Source SoundManager::Resume(Source source) {
  if (!IsSourceRegistered(source)) return source;
  // A sound that is not paused goes back through `Play`, which finds it registered and adds no
  // second entry.
  if (!source->IsPaused()) return Play(*source);
  source->Resume();
  return source;
}

Source SoundManager::ChangeAudioOn(Source source, IdentifiedAudioClip clip) {
  if (!CheckRegistered(source)) return source;
  // The old clip's type is compared before `Replace` overwrites it. The move to the other list
  // comes first too, because a sound that stops while starting must find its entry there to
  // remove.
  if (clip.Type != source->Clip().Type) {
    Unregister(*source);
    registry().activeSounds[clip.Type].push_back(source);
  }
  source->Replace(std::move(clip));
  return source;
}

bool SoundManager::IsSourceRegistered(Source source) {
  return source && std::ranges::any_of(registry().activeSounds, [&](const auto& entry) {
           return std::ranges::count(entry.second, source) > 0;
         });
}

void SoundManager::Unregister(VelkorAudioSource& source) {
  // Every list is searched, so this does not depend on the clip's type, and a source in none of
  // them changes nothing.
  for (auto& [type, sources] : registry().activeSounds) std::erase(sources, Source(source));
}

void SoundManager::Stop(const Filter& filter) { ApplyToMatching(filter, &VelkorAudioSource::Stop); }
Sources SoundManager::Pause(const Filter& filter) {
  return ApplyToMatching(filter, &VelkorAudioSource::Pause);
}
Sources SoundManager::Resume(const Filter& filter) {
  return ApplyToMatching(filter, &VelkorAudioSource::Resume);
}
Sources SoundManager::Mute(const Filter& filter) { return ApplyToMatching(filter, &VelkorAudioSource::Mute); }
Sources SoundManager::UnMute(const Filter& filter) {
  return ApplyToMatching(filter, &VelkorAudioSource::UnMute);
}

void SoundManager::Flush() {
  Stop([](const VelkorAudioSource&) { return true; });
}

void SoundManager::Mute(SoundType type) {
  registry().mutedType[type] = true;
  Mute(OfType(type));
}

void SoundManager::UnMute(SoundType type) {
  registry().mutedType[type] = false;
  UnMute(OfType(type));
}

void SoundManager::MuteAll() {
  MuteFX();
  MuteMusic();
}

void SoundManager::UnMuteAll() {
  UnMuteFX();
  UnMuteMusic();
}

bool SoundManager::IsMusicMuted() { return registry().mutedType[SoundType::Music]; }
bool SoundManager::IsFXMuted() { return registry().mutedType[SoundType::FX]; }

const IdentifiedSnapshot& SoundManager::ChangeSnapshot(IdentifiedSnapshot snapshot, int timeDelay) {
  snapshot.Snapshot.TransitionTo(static_cast<float>(timeDelay));
  // The reference is to the registry's own copy, which the next change replaces in place, so copy
  // it to keep the old one.
  return registry().activeSnapshot.emplace(std::move(snapshot));
}

const std::optional<IdentifiedSnapshot>& SoundManager::ActiveSnapshot() { return registry().activeSnapshot; }

}  // namespace Velkor::Services::GameTools::Sound

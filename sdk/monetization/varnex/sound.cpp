/*
 * Both calls go through one helper that writes the mute flag of the sources found at that moment,
 * remembering no earlier state.
 */
#include "sdk/monetization/varnex/sound.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"

namespace Varnex::Extend {
namespace {

void SetMute(bool mute) {
  for (const auto& source : engine::Scenes::FindAll<engine::AudioSource>()) source->mute = mute;
}

}  // namespace

void Sound::SoundMute() { SetMute(true); }
void Sound::SoundOpen() { SetMute(false); }

}  // namespace Varnex::Extend

/*
 * Starts a music clip and an effect by name, logs their start and end, and keeps the latest of
 * each per engine for the scene's buttons.
 */
#include "game/audio/sound_manager/test_sound.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace Velkor::Services::GameTools::Sound {
namespace {

using Source = SoundManager::Source;

struct Played {
  Source music;
  Source fx;
};

Source Announced(Source source, const char* startText, const char* endText) {
  // An unknown name gives null, which is then stored in place of the earlier sound.
  if (!source) return source;
  // Captures the bare pointer, so the text must outlive the sound, as the string literals passed
  // below do.
  source->OnEnd = [endText](VelkorAudioSource&) { engine::Log::Info("{}", endText); };
  engine::Log::Info("{}{}", startText, source->ToString());
  return source;
}

}  // namespace

Source testSound::playedMusic() { return engine::PerEngine<Played>().music; }
Source testSound::playedFx() { return engine::PerEngine<Played>().fx; }

void testSound::PlayMusic() {
  const Source source = SoundManagerComponent::Play("Music", {}, nullptr, "Music");
  engine::PerEngine<Played>().music = Announced(source, "PLAYED SOUND Music →", "ONEND Music");
}

void testSound::PlayFx() {
  const Source source = SoundManagerComponent::Play("Fx", "Drum", nullptr, "Fx");
  engine::PerEngine<Played>().fx = Announced(source, "PLAYED SOUND →", "ONEND FX");
}

}  // namespace Velkor::Services::GameTools::Sound

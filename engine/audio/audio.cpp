#include "engine/audio/audio.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

// Apart from the system, so that setting it opens no device.
struct MasterFader {
  float volume = 1;
};

}  // namespace

float Audio::masterVolume() { return PerEngine<MasterFader>().volume; }

void Audio::SetMasterVolume(float volume) { PerEngine<MasterFader>().volume = Clamp01(volume); }

void Audio::Prepare(const std::shared_ptr<AudioClip>& clip) { PerEngine<AudioSystem>().Prepare(clip); }

Samples Audio::TakeRecording() { return PerEngine<AudioSystem>().TakeRecording(); }

}  // namespace engine

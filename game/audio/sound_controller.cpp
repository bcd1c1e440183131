#include "game/audio/sound_controller.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"

namespace game {

using engine::PerEngine;
using engine::Ref;

SoundController* SoundController::Instance() { return PerEngine<Ref<SoundController>>().get(); }

void SoundController::OnWake() {
  if (!Instance()) PerEngine<Ref<SoundController>>() = this;
  for (const auto& track : {_audioClipClassic, _audioClipDaily}) {
    if (track) engine::Audio::Prepare(track);
  }
}

void SoundController::PlayBgm(BgmTypeEnum type) {
  if (type != BgmTypeEnum::classic && type != BgmTypeEnum::daily) return;
  _audioSourceBgm->SetClip(type == BgmTypeEnum::classic ? _audioClipClassic : _audioClipDaily);
  _audioSourceBgm->Play();
}

}  // namespace game

#include "game/audio/sound_manager/mute_button_component.h"

#include "engine/ui/image.h"
#include "game/audio/sound_manager/sound_manager.h"

namespace Velkor::Services::GameTools::Sound {

bool MuteButtonComponent::IsMute() const {
  return (ActiveMute == MuteType::FX || SoundManager::IsMusicMuted()) &&
         (ActiveMute == MuteType::Music || SoundManager::IsFXMuted());
}

void MuteButtonComponent::OnClick() {
  const bool muted = IsMute();
  if (ActiveMute != MuteType::Music) muted ? SoundManager::UnMuteFX() : SoundManager::MuteFX();
  if (ActiveMute != MuteType::FX) muted ? SoundManager::UnMuteMusic() : SoundManager::MuteMusic();
  Redraw();
}

void MuteButtonComponent::Redraw() {
  object().Require<engine::ui::Image>().SetSprite(IsMute() ? UnMuteSoundImage : MuteSoundImage);
}

}  // namespace Velkor::Services::GameTools::Sound

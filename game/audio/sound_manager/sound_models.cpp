/*
 * Formats a clip entry as multi-line text for logs, with a null clip shown as an empty name.
 */
#include "game/audio/sound_manager/sound_models.h"

#include <fmt/format.h>

namespace Velkor::Services::GameTools::Sound {

std::string IdentifiedAudioClip::ToString() const {
  return fmt::format("IdentifiedAudioClip{{ \nID : {}\ntype : {}\nAudioClip{}\n}}", ID,
                     Type == SoundType::FX ? "FX" : "Music", AudioClip ? AudioClip->name() : "");
}

}  // namespace Velkor::Services::GameTools::Sound

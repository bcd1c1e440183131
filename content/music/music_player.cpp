#include "content/music/music_player.h"

#include "content/music/synth/mixdown.h"
#include "content/music/tunes.h"
#include "engine/core/resources.h"
#include "game/audio/sound_controller.h"

namespace content {

void BuildMusicPlayer(engine::SceneObject& scene) {
  using engine::Resources;

  auto& object = scene.AddChild("Music");
  auto& source = object.Add<engine::AudioSource>();
  source.loop = true;
  source.volume = 0.7f;

  auto& player = object.Add<game::SoundController>();
  player._audioSourceBgm = source;
  player._audioClipClassic =
      Resources::Cached("Music/Classic", [] { return synth::LoopOf("Classic", ClassicTune()); });
  player._audioClipDaily =
      Resources::Cached("Music/Daily", [] { return synth::LoopOf("Daily", DailyTune()); });
}

}  // namespace content

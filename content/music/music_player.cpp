/*
 * Hangs a looping audio source and a `SoundController` on one new child object, then gives the
 * controller that source and both tunes; playback is not started here.
 */
#include "content/music/music_player.h"

#include "content/music/tunes.h"
#include "game/audio/sound_controller.h"

namespace content {

void BuildMusicPlayer(engine::SceneObject& scene) {
  auto& object = scene.AddChild("Music");
  auto& source = object.Add<engine::AudioSource>();
  source.loop = true;
  source.volume = 0.7f;

  auto& player = object.Add<game::SoundController>();
  player._audioSourceBgm = source;
  player._audioClipClassic = ClassicTune();
  player._audioClipDaily = DailyTune();
}

}  // namespace content

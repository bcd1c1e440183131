/*
 * Fills a `SoundManagerComponent` with what it can play: two streamed tunes and two short effects
 * struck from the synthesizer's instruments. The master mixer group is made first because the
 * other two take it as their parent.
 */
#include "content/music/sound_catalogue.h"

#include "content/music/synth/instruments.h"
#include "content/music/tunes.h"
#include "game/audio/sound_manager/sound_manager_component.h"

namespace content {
namespace {

using namespace Velkor::Services::GameTools::Sound;

// `seconds` is the clip's stated length and does not shape the sound, so it must match what the
// instrument gives for a note held 0 seconds: the snare's 0.15 + 0.15 = 0.3, the bell's 0 + 0.45 =
// 0.45.
IdentifiedAudioClip Effect(const std::string& name, synth::Instrument instrument, float hertz,
                           float seconds) {
  const auto strike = [=](const std::stop_token&) {
    engine::Samples samples = synth::Strike(instrument, hertz, 0);
    for (engine::Vec2& sample : samples) sample *= 0.4f;
    return samples;
  };
  return {name, SoundType::FX, std::make_shared<engine::AudioClip>(name, seconds, strike)};
}

}  // namespace

void BuildSoundCatalogue(engine::SceneObject& scene) {
  const auto master = std::make_shared<engine::AudioMixerGroup>("Master");
  const auto music = std::make_shared<engine::AudioMixerGroup>("Music", master);
  const auto effects = std::make_shared<engine::AudioMixerGroup>("Fx", master);

  auto& catalogue = scene.AddChild("SoundManager").Add<SoundManagerComponent>();
  catalogue.Mixers = {{"Music", music}, {"Fx", effects}};
  catalogue.Snapshots = {{"TEST", {{{master, 1}, {music, 0.3f}}}}, {"MUTE", {{{master, 0}, {music, 1}}}}};
  catalogue.AudioClips = {
      {"Music", {{"Classic", SoundType::Music, ClassicTune()}, {"Daily", SoundType::Music, DailyTune()}}},
      {"Fx", {Effect("Drum", synth::Snare, 0, 0.3f), Effect("Chime", synth::Bell, 880, 0.45f)}}};
}

}  // namespace content

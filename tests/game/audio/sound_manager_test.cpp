/*
 * Plays sounds through the manager and the catalogue and judges them by the peak of the loopback
 * output. The test clips are flat and their levels add up, so 0.1, 0.2 and 0.4 give a different
 * sum for each combination and the peak tells which are heard. A shared counter records the end
 * callbacks. The last test drives the same manager through the buttons of its scene.
 */
#include "content/music/sound_catalogue.h"
#include "engine/ui/probe.h"
#include "game/audio/sound_manager/test_sound.h"
#include "tests/game/game_test.h"
#include "tests/support/listening.h"

namespace Velkor::Services::GameTools::Sound {
namespace {

using Source = SoundManager::Source;
using Catalogue = SoundManagerComponent;
using enum SoundType;

/// Ten seconds at one level, so that the output tells which sounds are in it.
IdentifiedAudioClip Level(float level, SoundType type) {
  const auto flat = [level](const std::stop_token&) { return engine::Samples(500'000, engine::Vec2(level)); };
  return {"Level", type, std::make_shared<engine::AudioClip>("Level", 10, flat)};
}

class Sounds : public EngineTest {
 protected:
  Sounds() {
    host().audio = engine::AudioOutput::Loopback;
    engine::Scenes::ActiveRoot().Instantiate({"Scene", content::BuildSoundCatalogue});
  }
  // The callbacks from Play hold this fixture. Quitting here lets any that come during shutdown
  // find the counter still alive.
  ~Sounds() override { QuitEngine(); }

  Source Play(float level, SoundType type) {
    return SoundManager::Play({0, 0, 0}, Level(level, type), {}, [this](VelkorAudioSource&) { ++ends; });
  }
  void ExpectHeard(float level) { EXPECT_NEAR(HeardPeak(*this), level, 1e-3); }

  int ends = 0;
};

TEST_F(Sounds, AClipThatEndsRemovesItself) {
  const Source drum = Catalogue::Play("Fx", "Drum", nullptr, "Fx");
  drum->OnEnd = [&](VelkorAudioSource&) { ++ends; };
  EXPECT_EQ(drum->object().name(), "VelkorAudioSource_FxDrum");
  EXPECT_GT(HeardPeak(*this), 0.05);
  RunSeconds(0.7);
  // The handle was never reset by the test: it turns false once the sound's object is gone, and
  // stopping it after that merely logs.
  EXPECT_FALSE(drum);
  EXPECT_EQ(ends, 1);

  SoundManager::Stop(drum);
  EXPECT_EQ(CountLogged(SoundManager::AUDIO_SOURCE_IS_NOT_REGISTERED), 1);
}

TEST_F(Sounds, ASwitchHoldsForItsTypeNowAndLater) {
  Play(0.1f, FX);
  SoundManager::MuteMusic();
  // Started while its type is muted, so it must be silent from the outset and join in at 0.1 + 0.2
  // after the switch is released.
  const Source music = Play(0.2f, Music);
  ExpectHeard(0.1f);
  SoundManager::UnMuteMusic();
  ExpectHeard(0.3f);

  // The source now counts as FX, so muting music no longer touches it: 0.1 + 0.4 stay audible
  // until FX is muted too.
  SoundManager::ChangeAudioOn(music, Level(0.4f, FX));
  SoundManager::MuteMusic();
  ExpectHeard(0.5f);
  SoundManager::MuteFX();
  ExpectHeard(0);

  // Lifts the mute from this one source and leaves the switch for its type on, so the other FX
  // sound stays silent.
  EXPECT_EQ(SoundManager::UnMute([&](const auto& source) { return &source == music.get(); }).size(), 1);
  ExpectHeard(0.4f);
  EXPECT_TRUE(SoundManager::IsFXMuted());
}

TEST_F(Sounds, APauseKeepsThePlaceAndEveryWayOfStoppingEndsOnce) {
  const Source paused = Play(0.1f, Music);
  const Source destroyed = Play(0.2f, FX);
  Play(0.4f, FX);
  RunSeconds(0.5);
  SoundManager::Pause(paused);
  // Destroying the object directly counts as an end, just as stopping does.
  destroyed->object().Destroy();
  RunSeconds(1);
  ExpectHeard(0.4f);

  SoundManager::Resume(paused);
  EXPECT_NEAR(paused->AudioSource().time(), 0.5, 0.05);
  // Resuming a sound that is not paused starts it again from 0, unlike the resume before it, which
  // went on from half a second.
  SoundManager::Resume(paused);
  EXPECT_EQ(paused->AudioSource().time(), 0);
  ExpectHeard(0.5f);

  SoundManager::Flush();
  // Already stopped by the flush, so this must not call its end a second time: three sounds, three
  // ends.
  paused->Stop();
  ExpectHeard(0);
  EXPECT_EQ(ends, 3);
}

TEST_F(Sounds, ASnapshotFadesItsGroups) {
  SoundManager::Play(NewObject(), Level(0.5f, Music), Catalogue::GetIdentifiedMixer("Music")->Mixer);
  Catalogue::ChangeSnapshot("TEST", 0);
  ExpectHeard(0.15f);
  Catalogue::ChangeSnapshot("MUTE", 1);
  // An unknown snapshot is refused without disturbing the fade to MUTE that has just begun.
  EXPECT_FALSE(Catalogue::ChangeSnapshot("LOUD", 0));
  RunSeconds(1);
  ExpectHeard(0);
  EXPECT_EQ(SoundManager::ActiveSnapshot()->ID, "MUTE");
  EXPECT_EQ(CountLogged("INVALID AUDIO SNAPSHOT ID"), 1);
}

TEST_F(Sounds, TheCatalogueRefusesWhatItLacks) {
  // Adds a key without clips and a key with a single one. The first is refused like an unknown
  // key, the second plays its clip whatever id is asked for. Where there are several clips, a
  // wrong id throws.
  Catalogue::Instance()->AudioClips.push_back({"Empty"});
  Catalogue::Instance()->AudioClips.push_back({"Single", {Level(0.1f, FX)}});
  EXPECT_FALSE(Catalogue::Play("Fx", "Drum", nullptr, "Hall"));
  EXPECT_EQ(CountLogged("INVALID AUDIO MIXER ID"), 1);
  EXPECT_FALSE(Catalogue::Play("Voices"));
  EXPECT_FALSE(Catalogue::Play("Empty"));
  EXPECT_EQ(CountLogged("INVALID AUDIO CLIP KEY"), 2);
  EXPECT_THAT([] { Catalogue::Play("Fx", "Gong"); },
              testing::ThrowsMessage<std::exception>(testing::StrEq("INVALID AUDIO CLIP ID")));
  EXPECT_TRUE(Catalogue::Play("Single", "Gong"));
}

using SoundTestScene = GameTest;

TEST_F(SoundTestScene, ItsButtonsAndSwitchesDriveTheManager) {
  using engine::ui::TapWidget;
  Launch("SoundTest");
  TapWidget(*this, "Play music");
  TapWidget(*this, "MusicSwitch");
  EXPECT_TRUE(testSound::playedMusic()->IsMuted());
  EXPECT_FALSE(SoundManager::IsFXMuted());
  TapWidget(*this, "AllSwitch");
  EXPECT_TRUE(SoundManager::IsFXMuted());
  // Releasing the switch for everything also unmutes the music, although that had been muted by
  // its own switch before.
  TapWidget(*this, "AllSwitch");
  EXPECT_FALSE(testSound::playedMusic()->IsMuted());
  TapWidget(*this, "Stop");
  EXPECT_EQ(CountLogged("ONEND Music"), 1);
}

}  // namespace
}  // namespace Velkor::Services::GameTools::Sound

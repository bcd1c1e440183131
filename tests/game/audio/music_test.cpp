/*
 * Checks the music at three depths: the notes read from a score, the samples synthesised from
 * them, and what the controller sends to the output. The tests of the controller build the scene
 * first and take its instance from there. Those that judge sound by ear use the loopback output
 * and compare recordings or samples, while the one about long playing times needs no output and
 * reads the source's clock.
 */
#include "content/music/music_player.h"
#include "content/music/synth/mixdown.h"
#include "content/music/synth/score.h"
#include "game/audio/sound_controller.h"
#include "tests/support/engine_test.h"
#include "tests/support/listening.h"

namespace game {
namespace {

using enum SoundController::BgmTypeEnum;

class Music : public EngineTest {
 protected:
  // Instantiating the scene is what makes the instance exist, so a test gets its controller here
  // and nowhere else.
  SoundController& Player(engine::AudioOutput output) {
    host().audio = output;
    engine::Scenes::ActiveRoot().Instantiate({"Scene", content::BuildMusicPlayer});
    return *SoundController::Instance();
  }
};

TEST_F(Music, EachTrackIsALongLoudLoopThatNeitherClipsNorClicks) {
  const SoundController& player = Player(engine::AudioOutput::Loopback);
  for (const auto& track : {player._audioClipClassic, player._audioClipDaily}) {
    SCOPED_TRACE(track->name());
    const engine::Pcm& samples = track->Synthesise().get();
    EXPECT_GE(track->seconds(), 30);
    EXPECT_LT(Peak(samples), 0.9);

    // The joint is where the last sample meets the first. The 200 samples before it must still
    // sound, and the step across it must be small, or each lap would click.
    const auto last = samples.end() - 1;
    EXPECT_GT(Peak(engine::Pcm(last - 200, last)), 0.01) << "it falls silent before the joint";
    EXPECT_LT(glm::distance(engine::FromPcm(*last), engine::FromPcm(samples.front())), 0.03);
    // Looks at whole seconds one after another, so a quiet gap cannot hide behind a loud passage.
    // The condition keeps the window inside the samples and leaves out the unfinished second at
    // the end.
    for (auto second = samples.begin(); last - second > engine::kSampleRate; second += engine::kSampleRate) {
      ASSERT_GT(Peak(engine::Pcm(second, second + engine::kSampleRate)), 0.3);
    }
  }
}

TEST_F(Music, EveryLapOfATrackIsTheSameToTheBitWhateverPiecesItIsReadIn) {
  const SoundController& player = Player(engine::AudioOutput::Loopback);
  const auto& track = player._audioClipDaily;
  const engine::Pcm& whole = track->Synthesise().get();
  const auto stream = track->TakeStream(true);
  // Room for two laps. The pieces below run 1, 8, 57, 400, 2801 and so on, wrapped to at most
  // 150001 samples, and the last is cut to what is left.
  engine::Pcm laps(2 * whole.size());
  // Pieces of every size up to a few seconds, crossing the joint at a different place each lap.
  for (std::size_t at = 0, size = 1; at < laps.size(); at += size, size = size * 7 % 150001 + 1) {
    stream->Read(std::span(laps).subspan(at, std::min(size, laps.size() - at)));
  }
  EXPECT_TRUE(std::ranges::equal(whole, std::span(laps).first(whole.size())));
  EXPECT_TRUE(std::ranges::equal(whole, std::span(laps).last(whole.size())));
}

TEST_F(Music, SwitchingTracksSilencesOneAndPlaysTheOtherFromItsBeginningAtOnce) {
  SoundController& player = Player(engine::AudioOutput::Loopback);
  player.Init();
  RunSeconds(1);
  // Throws away the second of the classic track, so that index 0 of the next recording is the
  // moment of the switch.
  engine::Audio::TakeRecording();
  player.PlayBgm(daily);
  RunSeconds(0.5);
  const engine::Samples heard = engine::Audio::TakeRecording();
  // From here on this name hides the enumerator of the same name, so PlayBgm(daily) has to come
  // before it.
  const engine::Pcm& daily = player._audioClipDaily->Synthesise().get();
  ASSERT_GE(heard.size(), engine::kSampleRate / 2);
  for (std::size_t i = 0; i < heard.size(); ++i) {
    const engine::Vec2 expected = engine::FromPcm(daily[i]) * player._audioSourceBgm->volume;
    ASSERT_LT(glm::distance(heard[i], expected), 1e-3) << "at sample " << i;
  }
}

TEST_F(Music, AskingForATrackPlaysItFromTheBeginningForEver) {
  SoundController& player = Player(engine::AudioOutput::None);
  const engine::AudioSource& source = *player._audioSourceBgm;
  player.Init();
  EXPECT_EQ(source.clip(), player._audioClipClassic);
  // The second round asks for the track that is already playing, which must start over rather than
  // run on.
  for (int i = 0; i < 2; ++i) {
    player.PlayBgm(daily);
    EXPECT_EQ(source.time(), 0);
    RunSeconds(50);
    EXPECT_TRUE(source.playing());
  }
  // No track has the value 7. The request must leave both the clip and its position alone, hence a
  // time above 0.
  player.PlayBgm(static_cast<SoundController::BgmTypeEnum>(7));
  EXPECT_EQ(source.clip(), player._audioClipDaily);
  EXPECT_GT(source.time(), 0);
}

TEST(Scores, AreReadIntoTimedNotes) {
  using namespace content::synth;
  const Channel melody{.notation = Notation::Melody};
  const Channel bass{.notation = Notation::Figure, .lowest = 36};
  // At 60 beats a minute a beat is a second. Bb4 begins on beat 3 and is held over the bar line by
  // the dash, which is half a bar: 1 + 0.8 * 2 = 2.6 seconds. The bass takes its root from 36
  // upwards, 42 for F# and 46 for Bb, and adds a minor or major third: 45 and 50.
  Score score{.beatsPerMinute = 60, .sections = {{"F#m Bb", {{melody, "A4 . . Bb4 | - ."}, {bass, ".3"}}}}};
  const auto note = [](double begins, float seconds, int pitch) {
    return testing::FieldsAre(testing::_, begins, testing::FloatEq(seconds), pitch, 1);
  };
  // The notes come channel by channel, not in order of time, so the bass note at 2 follows the
  // melody note at 3.
  EXPECT_THAT(Notes(score), testing::ElementsAre(note(0, 0.8f, 69), note(3, 2.6f, 70), note(2, 1.6f, 45),
                                                 note(6, 1.6f, 50)));

  score.sections[0].chords = "F#m H";
  EXPECT_THROW(Notes(score), std::invalid_argument);
}

TEST_F(Music, ANoteThatRingsPastTheEndOfALoopIsHeardAtItsBeginning) {
  using namespace content::synth;
  const Channel bell{.instrument = Bell, .notation = Notation::Melody, .level = 0.5f};
  const auto heard = [](const engine::Pcm& loop, double from, double to) {
    const auto at = [&](double seconds) { return loop.begin() + std::lround(seconds * engine::kSampleRate); };
    return Peak(engine::Pcm(at(from), at(to)));
  };
  // A loop shorter than a second, and one of twenty seconds, each with its note in the last quarter of a bar.
  for (const int bars : {1, 20}) {
    SCOPED_TRACE(bars);
    std::string chords, line;
    for (int bar = 1; bar < bars; ++bar) chords += "C ", line += ". | ";
    chords += "C", line += ". . . C6";
    // One bar at 480 beats a minute lasts half a second; twenty bars at 240 last twenty seconds.
    // The note begins a quarter of a bar before the end, at 0.375 and 19.75 seconds.
    const Score score{.beatsPerMinute = bars == 1 ? 480.f : 240.f, .sections = {{chords, {{bell, line}}}}};
    const auto loop = LoopOf("Bell", score);
    const engine::Pcm& samples = loop->Synthesise().get();
    const double note = loop->seconds() - (bars == 1 ? 0.125 : 0.25);
    EXPECT_GT(heard(samples, 0, 0.05), 0.02) << "the end does not ring on";
    EXPECT_GT(heard(samples, note, note + 0.05), 0.1);
    // The short loop ends before 0.6 seconds, so only the long one has a stretch where the ring
    // has died away and the note has not yet come.
    if (bars > 1) {
      EXPECT_EQ(heard(samples, 0.6, note), 0);
    }
  }
}

}  // namespace
}  // namespace game

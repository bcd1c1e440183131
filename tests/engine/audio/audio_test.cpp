#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "tests/support/engine_test.h"
#include "tests/support/listening.h"

namespace engine {
namespace {

/// One second in which the left channel tells the time, rising from 0 to 1, and the right one stays at 0.5.
std::shared_ptr<AudioClip> Ramp() {
  return std::make_shared<AudioClip>("Ramp", 1, [](const std::stop_token&) {
    Samples samples(kSampleRate);
    for (int i = 0; i < kSampleRate; ++i) samples[i] = {static_cast<float>(i) / kSampleRate, 0.5f};
    return samples;
  });
}

class Sound : public EngineTest {
 protected:
  Sound() { host().audio = AudioOutput::Loopback; }

  AudioSource& Play(std::shared_ptr<AudioClip> clip = Ramp()) {
    auto& source = NewObject().Add<AudioSource>();
    source.SetClip(std::move(clip));
    source.Play();
    return source;
  }

  Vec2 LastHeardAfter(double seconds) {
    RunSeconds(seconds);
    return Audio::TakeRecording().back();
  }
};

TEST_F(Sound, ASourcePausesResumesAndEndsOnRealTime) {
  Time::SetScale(0);
  AudioSource& source = Play();
  const Vec2 heard = LastHeardAfter(0.25);
  EXPECT_NEAR(heard.x, 0.25, 0.02);
  EXPECT_NEAR(heard.y, 0.5, 1e-4);

  source.Pause();
  EXPECT_EQ(LastHeardAfter(2), Vec2(0));
  EXPECT_FALSE(source.playing());
  EXPECT_NEAR(source.time(), 0.25, 0.02);

  source.UnPause();
  EXPECT_NEAR(LastHeardAfter(0.25).x, 0.5, 0.02);

  RunSeconds(0.6);
  const Samples rest = Audio::TakeRecording();
  EXPECT_NEAR(Peak(rest), 1, 1e-3) << "the end was cut off";
  EXPECT_EQ(rest.back(), Vec2(0));
  EXPECT_FALSE(source.playing());
  EXPECT_EQ(source.time(), 0);
}

TEST_F(Sound, ALoopHasNoGapAndStopsWithItsObject) {
  AudioSource& source = Play();
  source.loop = true;
  LastHeardAfter(0.5);
  RunSeconds(2);
  for (const Vec2& sample : Audio::TakeRecording()) ASSERT_NEAR(sample.y, 0.5, 1e-4);
  EXPECT_NEAR(source.time(), 0.5, 0.02);

  source.object().SetActive(false);
  source.Play();
  EXPECT_FALSE(source.playing());
  EXPECT_EQ(HeardPeak(*this), 0);
}

TEST_F(Sound, SourceGroupsAndMasterAllScaleWhatIsHeard) {
  const auto all = std::make_shared<AudioMixerGroup>("All");
  AudioSource& source = Play();
  source.loop = true;
  source.output = std::make_shared<AudioMixerGroup>("Music", all);
  source.volume = 0.8f;
  source.output->FadeTo(0.5f);
  Audio::SetMasterVolume(0.5f);
  EXPECT_NEAR(LastHeardAfter(0.1).y, 0.1, 1e-3);

  AudioMixerSnapshot{{{all, 0}}}.TransitionTo(2);
  EXPECT_NEAR(LastHeardAfter(1).y, 0.05, 2e-3);
  source.mute = true;
  EXPECT_EQ(HeardPeak(*this), 0);
  EXPECT_TRUE(source.playing());
}

TEST_F(Sound, WithNoOutputNothingIsSynthesisedYetSourcesKeepTime) {
  host().audio = AudioOutput::None;
  AudioSource& source = Play(std::make_shared<AudioClip>("Unheard", 1, [](const std::stop_token&) {
    ADD_FAILURE() << "synthesised";
    return Samples();
  }));
  Audio::Prepare(source.clip());
  RunSeconds(0.9);
  EXPECT_TRUE(source.playing());
  RunSeconds(0.2);
  EXPECT_FALSE(source.playing());
}

TEST_F(Sound, AFailedSynthesisIsReportedOnceAndSilencesNothingElse) {
  ExpectError("out of tune");
  Play(std::make_shared<AudioClip>(
      "Broken", 1, [](const std::stop_token&) -> Samples { throw std::runtime_error("out of tune"); }));
  Play();
  EXPECT_NEAR(LastHeardAfter(0.1).y, 0.5, 1e-4);
  EXPECT_EQ(CountLogged("out of tune"), 1);
}

}  // namespace
}  // namespace engine

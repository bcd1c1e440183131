/*
 * Listens to what sources and voices really play, using clips whose samples tell their own
 * position. The source tests run whole frames against a loopback output and read back its
 * recording, once for each kind of clip. The voice tests skip the frames: they feed a voice by
 * hand with TopUp and pull samples with Render, so the order of those two calls decides what is
 * heard. The last tests open a real device, where a thread feeds the stream while the test polls
 * an atomic count.
 */
#include <atomic>
#include <cstdlib>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "tests/support/engine_test.h"
#include "tests/support/listening.h"

namespace engine {
namespace {

/// One second in which the left channel tells the time, rising from 0 to 1, and the right one stays at 0.5.
Samples RampSamples() {
  Samples samples(kSampleRate);
  // The value is the time in seconds: the sample a quarter of the way in holds 0.25. The last one
  // falls just short of 1.
  for (int i = 0; i < kSampleRate; ++i) samples[i] = {static_cast<float>(i) / kSampleRate, 0.5f};
  return samples;
}

/// Gives a clip's samples over and over, a piece at a time, and counts them.
class Looped final : public AudioStream {
 public:
  explicit Looped(const Samples& samples, std::atomic<std::size_t>* read = nullptr)
      : _samples(ToPcm(samples)), _read(read) {}

  // Fills the whole span and never signals an end, so how long it sounds is up to whoever plays
  // it. The clip must hold at least one sample, since the position wraps by its size.
  void Read(std::span<PcmSample> samples) override {
    for (PcmSample& sample : samples) {
      sample = _samples[_next];
      _next = (_next + 1) % _samples.size();
    }
    if (_read) *_read += samples.size();
  }

 private:
  Pcm _samples;
  // Null when nobody counts. It is atomic because the device's feeding thread may add to it while
  // a test reads it.
  std::atomic<std::size_t>* _read;
  std::size_t _next = 0;
};

/// A clip is held whole by the device, or streamed to it.
enum class Kind { Whole, Streamed };

class Sound : public EngineTest, public testing::WithParamInterface<Kind> {
 protected:
  Sound() { host().audio = AudioOutput::Loopback; }

  // Wraps the same sound either way, so that each test holds for both kinds. The maker is copied
  // into the clip and runs only when the clip asks for its samples.
  static std::shared_ptr<AudioClip> Clip(std::string name, double seconds, std::function<Samples()> make) {
    if (GetParam() == Kind::Whole) {
      return std::make_shared<AudioClip>(
          std::move(name), seconds, AudioClip::Synthesis([make](const std::stop_token&) { return make(); }));
    }
    return std::make_shared<AudioClip>(
        std::move(name), seconds, AudioClip::Streaming([make] { return std::make_unique<Looped>(make()); }));
  }
  static std::shared_ptr<AudioClip> Ramp() { return Clip("Ramp", 1, RampSamples); }

  AudioSource& Play(std::shared_ptr<AudioClip> clip = Ramp()) {
    auto& source = NewObject().Add<AudioSource>();
    source.SetClip(std::move(clip));
    source.Play();
    return source;
  }

  // Gives the newest sample of the recording. The time must be long enough to record something, as
  // back() needs a sample.
  Vec2 LastHeardAfter(double seconds) {
    RunSeconds(seconds);
    return Audio::TakeRecording().back();
  }
};

TEST_P(Sound, ASourcePausesResumesAndEndsOnRealTime) {
  // Stopping game time must not stop the sound: after 0.25 real seconds the ramp still reads 0.25.
  Time::SetScale(0);
  AudioSource& source = Play();
  const Vec2 heard = LastHeardAfter(0.25);
  EXPECT_NEAR(heard.x, 0.25, 0.02);
  EXPECT_NEAR(heard.y, 0.5, 1e-4);

  source.Pause();
  // The pause outlasts the one-second clip, so a position that kept moving would have reached the
  // end.
  EXPECT_EQ(LastHeardAfter(2), Vec2(0));
  EXPECT_FALSE(source.playing());
  EXPECT_NEAR(source.time(), 0.25, 0.02);

  source.UnPause();
  // It goes on from 0.25, so another quarter of a second ends at 0.5.
  EXPECT_NEAR(LastHeardAfter(0.25).x, 0.5, 0.02);

  // Half a second of the clip is left. Running 0.6 records the top of the ramp and then some
  // silence, after which the position is back at 0.
  RunSeconds(0.6);
  const Samples rest = Audio::TakeRecording();
  EXPECT_NEAR(Peak(rest), 1, 1e-3) << "the end was cut off";
  EXPECT_EQ(rest.back(), Vec2(0));
  EXPECT_FALSE(source.playing());
  EXPECT_EQ(source.time(), 0);
}

TEST_P(Sound, ALoopHasNoGapAndStopsWithItsObject) {
  AudioSource& source = Play();
  source.loop = true;
  LastHeardAfter(0.5);
  RunSeconds(2);
  // The right channel is constant, so a gap at the seam would show up as a sample other than 0.5.
  for (const Vec2& sample : Audio::TakeRecording()) ASSERT_NEAR(sample.y, 0.5, 1e-4);
  // 2.5 seconds of a one-second loop end half way through the third round.
  EXPECT_NEAR(source.time(), 0.5, 0.02);

  source.object().SetActive(false);
  // Play on an inactive object must not start it.
  source.Play();
  EXPECT_FALSE(source.playing());
  EXPECT_EQ(HeardPeak(*this), 0);
}

TEST_P(Sound, SourceGroupsAndMasterAllScaleWhatIsHeard) {
  const auto all = std::make_shared<AudioMixerGroup>("All");
  AudioSource& source = Play();
  source.loop = true;
  source.output = std::make_shared<AudioMixerGroup>("Music", all);
  source.volume = 0.8f;
  source.output->FadeTo(0.5f);
  Audio::SetMasterVolume(0.5f);
  // The clip's 0.5 times 0.8 for the source, 0.5 for its group and 0.5 for the master gives 0.1.
  // The parent group still stands at full volume.
  EXPECT_NEAR(LastHeardAfter(0.1).y, 0.1, 1e-3);

  AudioMixerSnapshot{{{all, 0}}}.TransitionTo(2);
  // Half way through the two-second fade the parent is at one half, which takes 0.1 down to 0.05.
  EXPECT_NEAR(LastHeardAfter(1).y, 0.05, 2e-3);
  source.mute = true;
  EXPECT_EQ(HeardPeak(*this), 0);
  // Muting silences the source without stopping it.
  EXPECT_TRUE(source.playing());
}

TEST_P(Sound, WithNoOutputNothingIsSynthesisedYetSourcesKeepTime) {
  // Replaces the loopback set by the fixture, and has to come before anything plays.
  host().audio = AudioOutput::None;
  AudioSource& source = Play(Clip("Unheard", 1, [] {
    ADD_FAILURE() << "synthesised";
    return Samples();
  }));
  Audio::Prepare(source.clip());
  // The clip's stated length of one second does the timing here: still playing at 0.9, over by
  // 1.1.
  RunSeconds(0.9);
  EXPECT_TRUE(source.playing());
  RunSeconds(0.2);
  EXPECT_FALSE(source.playing());
}

TEST_P(Sound, AFailedSynthesisIsReportedOnceAndSilencesNothingElse) {
  ExpectError("out of tune");
  Play(Clip("Broken", 1, []() -> Samples { throw std::runtime_error("out of tune"); }));
  // A sound clip plays beside the broken one, and hearing exactly 0.5 shows that the broken one
  // adds nothing.
  Play();
  EXPECT_NEAR(LastHeardAfter(0.1).y, 0.5, 1e-4);
  EXPECT_EQ(CountLogged("out of tune"), 1);
}

// With an empty prefix the tests are named Sound.Test/Whole and Sound.Test/Streamed.
INSTANTIATE_TEST_SUITE_P(, Sound, testing::Values(Kind::Whole, Kind::Streamed),
                         [](const auto& kind) { return kind.param == Kind::Whole ? "Whole" : "Streamed"; });

using Voice = EngineTest;

TEST_F(Voice, OfAStreamThatBeginsPartWayPlaysOnFromThere) {
  const auto device = AudioDevice::OpenLoopback();
  ASSERT_TRUE(device);
  for (const bool loop : {true, false}) {
    SCOPED_TRACE(loop);
    // The stream itself starts at its first sample, so hearing 0.75 first means that the voice
    // passed over three quarters of it.
    AudioVoice voice(*device, std::make_unique<Looped>(RampSamples()), kSampleRate, 0.75,
                     AudioVoice::Feeding::WhenTold);
    voice.Apply({.loop = loop});
    Samples heard;
    for (int piece = 0; piece < 6; ++piece) {
      // With this kind of feeding the test must top up before it renders, or the voice runs dry.
      voice.TopUp();
      device->Render(AudioVoice::kStreamPiece, heard);
    }
    for (std::size_t i = 0; i < heard.size(); ++i) {
      const double time = 0.75 + static_cast<double>(i) / kSampleRate;
      // At time 1.25 a looping voice is at 0.25 of the ramp, while one that plays once is silent.
      const double left = time < 1 ? time : loop ? std::fmod(time, 1.0) : 0;
      ASSERT_NEAR(heard[i].x, left, 1e-3) << "at " << time << " s";
    }
    EXPECT_EQ(voice.sounding(), loop);
  }
}

TEST_F(Voice, OfAStreamThatRanDryGoesOnFromWhereItWasOnceToppedUp) {
  const auto device = AudioDevice::OpenLoopback();
  ASSERT_TRUE(device);
  // Ten seconds in which the left channel tells the time in tens of seconds.
  Samples samples(10 * kSampleRate);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = {static_cast<float>(i) / samples.size(), 0};
  AudioVoice voice(*device, std::make_unique<Looped>(samples), samples.size(), 0,
                   AudioVoice::Feeding::WhenTold);
  voice.Apply({});

  // The device has a second queued, and is asked for more.
  Samples heard;
  voice.TopUp();
  // Renders 1.5 seconds from one top-up. The first second ends near 0.1 on the ten-second ramp,
  // and the rest is silence.
  device->Render(3 * kSampleRate / 2, heard);
  EXPECT_NEAR(heard[kSampleRate - 1].x, 0.1, 1e-3);
  EXPECT_EQ(heard.back(), Vec2(0));

  heard.clear();
  voice.TopUp();
  device->Render(kSampleRate, heard);
  for (std::size_t i = 0; i < heard.size(); ++i) {
    // The silent half second is not skipped: the first sample after the refill is near 0.1, not
    // 0.15.
    ASSERT_NEAR(heard[i].x, 0.1 + static_cast<double>(i) / samples.size(), 1e-3) << "at sample " << i;
  }
}

TEST_F(Voice, OfAStreamThatFailsIsReportedOnceAndEndsWithWhatItHad) {
  /// Half a second of sound, in two pieces, and then a failure.
  class Failing final : public AudioStream {
   public:
    void Read(std::span<PcmSample> samples) override {
      // The first two reads succeed and each one after them throws.
      if (++_reads > 2) throw std::runtime_error("out of breath");
      std::ranges::fill(samples, ToPcm(Vec2(0.5f)));
    }

   private:
    int _reads = 0;
  };

  ExpectError("out of breath");
  const auto device = AudioDevice::OpenLoopback();
  ASSERT_TRUE(device);
  // The voice is told of ten seconds, and it loops, so only the failure can end it this early.
  AudioVoice voice(*device, std::make_unique<Failing>(), 10 * kSampleRate, 0, AudioVoice::Feeding::WhenTold);
  voice.Apply({.loop = true});
  Samples heard;
  for (int piece = 0; piece < 4; ++piece) {
    voice.TopUp();
    device->Render(AudioVoice::kStreamPiece, heard);
  }
  EXPECT_NEAR(Peak(Samples(heard.begin(), heard.begin() + kSampleRate / 2)), 0.5, 1e-3);
  EXPECT_EQ(Peak(Samples(heard.begin() + kSampleRate / 2, heard.end())), 0);
  // Topping up goes on after the failure, yet it is logged just once.
  EXPECT_EQ(CountLogged("out of breath"), 1);
  EXPECT_FALSE(voice.sounding());
}

TEST_F(Voice, BeginsAtItsGainAndMovesToANewOneWithoutAClickHoweverItIsMixed) {
  const auto device = AudioDevice::OpenLoopback();
  ASSERT_TRUE(device);
  constexpr int kRamp = AudioDevice::kGainRamp;
  // In one go, and in pieces of seven samples.
  std::vector<Samples> takes;
  for (const int piece : {3 * kRamp, 7}) {
    SCOPED_TRACE(piece);
    AudioVoice voice(*device, std::make_shared<AudioBuffer>(Samples(kSampleRate, Vec2(0.5f))), 0);
    // The reference serves this pass only, since the next emplace_back may move the takes.
    Samples& heard = takes.emplace_back();
    const auto render = [&](int count) {
      // The last piece is cut to fit: 100 samples in sevens are fourteen full pieces and one of
      // two.
      for (; count > 0; count -= piece) device->Render(std::min(count, piece), heard);
    };
    voice.Apply({.gain = 0.8f});
    render(100);
    // The very first sample is already at full gain: 0.5 times 0.8 is 0.4.
    EXPECT_NEAR(heard.front().x, 0.4, 1e-4) << "it faded in";
    voice.Apply({.gain = 0.2f});
    render(2 * kRamp);
    for (std::size_t i = 100; i < heard.size(); ++i) {
      // Going from gain 0.8 to 0.2 moves the sound from 0.4 to 0.1. That fall of 0.3, spread over
      // kRamp samples, bounds each step.
      ASSERT_LE(std::abs(heard[i].x - heard[i - 1].x), 0.3 / kRamp + 1e-5) << "at sample " << i;
    }
    EXPECT_NEAR(heard[100 + kRamp - 1].x, 0.1, 1e-4);
    // The second half of the render stays at the new gain, with no drift once the ramp is over.
    EXPECT_EQ(heard.back(), heard[100 + kRamp - 1]);

    // A pause is heard at once, and the voice goes on at the gain that it was given meanwhile.
    voice.Apply({.gain = 0.6f, .paused = true});
    render(10);
    EXPECT_EQ(heard.back(), Vec2(0));
    voice.Apply({.gain = 0.6f});
    render(10);
    // This is the first sample after the pause. It is at 0.5 times 0.6 already, with no ramp up
    // from the 0.1 heard before.
    EXPECT_NEAR(heard[heard.size() - 10].x, 0.3, 1e-4);
  }
  // Compared exactly, because the size of the pieces must not change a single sample.
  EXPECT_EQ(takes[0], takes[1]);
}

/// On the speakers, a stream is fed by a thread of its own, so that no frame has to.
class Speakers : public EngineTest {
 protected:
  Speakers() {
    // The final 0 keeps a driver that the environment has already chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    host().audio = AudioOutput::Device;
  }

  /// Waits for the device, as it plays, to take that much more of the stream, with no frame run.
  bool Takes(std::size_t samples) {
    // Counts from what has been read by now, so the samples taken earlier don't help to reach the
    // target.
    const std::size_t target = _read + samples;
    // A device that stalls makes the wait return false instead of hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (_read < target && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return _read >= target;
  }

  std::atomic<std::size_t> _read = 0;
};

TEST_F(Speakers, KeepAStreamFedWhileNoFrameRunsAndLetItGoWhenItStops) {
  auto& source = NewObject().Add<AudioSource>();
  source.loop = true;
  source.SetClip(std::make_shared<AudioClip>("Counted", 1, AudioClip::Streaming([this] {
                                               return std::make_unique<Looped>(RampSamples(), &_read);
                                             })));
  source.Play();
  // Either sign ends the wait, and a machine without a device skips the test instead of failing
  // it.
  WaitUntil([&] { return _read > 0 || CountLogged("No sound device") > 0; });
  if (_read == 0) GTEST_SKIP() << "no sound device";

  // Much more than the device's queue holds.
  EXPECT_TRUE(Takes(3 * kSampleRate));
  EXPECT_TRUE(source.playing());

  source.Stop();
  // Lets the stop take effect before the count is noted. After that, 300 ms must pass without
  // another read.
  RunFrames(2);
  const std::size_t stopped = _read;
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(_read, stopped);
}

TEST_F(Speakers, ThatDoNotOpenAreToldOfOnceAndTheSourcesKeepTimeInSilence) {
  // Never null here, as the fixture's constructor has set the variable.
  const std::string chosen = std::getenv("SDL_AUDIODRIVER");
  setenv("SDL_AUDIODRIVER", "none", 1);
  auto& source = NewObject().Add<AudioSource>();
  source.SetClip(std::make_shared<AudioClip>("Unheard", 1, AudioClip::Streaming([this] {
                                               return std::make_unique<Looped>(RampSamples(), &_read);
                                             })));
  source.Play();
  // Put back straight after Play, so that later tests in this process get their own driver again.
  setenv("SDL_AUDIODRIVER", chosen.c_str(), 1);
  RunSeconds(0.5);
  EXPECT_EQ(CountLogged("No sound device"), 1);
  EXPECT_NEAR(source.time(), 0.5, 0.02);
  RunSeconds(0.6);
  EXPECT_FALSE(source.playing());
  // With no device the stream isn't read at all, although the source ran its full second.
  EXPECT_EQ(_read, 0);
}

}  // namespace
}  // namespace engine

/*
 * Encodes a short clip of flat colours, plays it, and checks what arrives in the target texture,
 * on the screen or in the recorded sound. Each picture has a colour of its own, so one pixel tells
 * which frame is shown and can be held against the number the player reports. The fixture stops
 * game time, so a clip that moves on does so by real time. Clips come from a file in the data
 * folder or from a loopback server, and reading and decoding take a while: tests either prepare
 * the player first or wait for a frame.
 */
#include "engine/video/video_player.h"

#include <numbers>
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/render_texture.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/video/video_encoder.h"
#include "tests/support/engine_test.h"
#include "tests/support/listening.h"
#include "tests/support/loopback_server.h"

namespace engine {
namespace {

using Delivery = LoopbackServer::Reply::Delivery;

constexpr int kFramesPerSecond = 10;
/// No multiple of 8 wide, which a converter may trip on.
constexpr IVec2 kClipSize{68, 48};
// The index of a colour is the number of its frame. Any two must differ in some channel by more
// than Near allows, or a wrong frame would pass.
const std::vector<Color> kColours{{0.9f, 0.1f, 0.1f, 1},
                                  {0.1f, 0.8f, 0.2f, 1},
                                  {0.1f, 0.2f, 0.9f, 1},
                                  {0.9f, 0.9f, 0.2f, 1},
                                  {0.9f, 0.9f, 0.9f, 1}};
// Has to stay the number of colours over the frame rate, 5 / 10.
constexpr double kClipSeconds = 0.5;

/// Half a second of flat colours, a tenth of a second each, with a tone throughout.
std::string MakeClip(bool withSound = true) {
  VideoRecipe recipe{.framesPerSecond = kFramesPerSecond};
  for (const Color& colour : kColours) recipe.pictures.emplace_back(kClipSize, colour);
  if (withSound) {
    for (int i = 0; i < kSampleRate * kClipSeconds; ++i) {
      // A sine of 440 Hz that peaks at 0.5, the level the sound test listens for.
      const auto level = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440 * i / kSampleRate));
      recipe.sound.emplace_back(level, level);
    }
  }
  return EncodeVideo(recipe);
}

bool Near(Color a, Color b) {
  // Leaves room for what lossy encoding does to a colour. Alpha is not compared, so tests that
  // care check it themselves.
  return std::abs(a.r - b.r) < 0.08f && std::abs(a.g - b.g) < 0.08f && std::abs(a.b - b.b) < 0.08f;
}

std::string Text(Color colour) {
  return fmt::format("({:.2f}, {:.2f}, {:.2f})", colour.r, colour.g, colour.b);
}

class VideoPlayerTest : public EngineTest {
 protected:
  VideoPlayerTest() { Time::SetScale(0); }

  std::filesystem::path WriteClip(std::string_view bytes, std::string name = "clip.mp4") {
    const auto path = host().dataFolder() / name;
    WriteFile(path, bytes);
    return path;
  }

  VideoPlayer& NewPlayer(std::string url, bool withTarget = true) {
    auto& player = NewObject("Player").Add<VideoPlayer>();
    player.url = std::move(url);
    if (withTarget) player.targetTexture = target;
    return player;
  }

  void Prepare(VideoPlayer& player) {
    player.Prepare();
    // Waits for success alone, so a clip that fails would not end the wait; such clips are played
    // without this.
    WaitUntil([&] { return player.prepared(); });
  }

  /// The middle of the target, where the stretched picture is sure to be.
  Color Shown() { return target->bitmap().Get(target->size() / 2); }

  // Smaller than the clip, so pictures have to be scaled to fill it.
  std::shared_ptr<RenderTexture> target = std::make_shared<RenderTexture>(IVec2(40, 30));
  LoopbackServer server;
};

TEST_F(VideoPlayerTest, APreparedClipShowsFrame0AndPlaysOnRealTimeWhileTheGameIsPaused) {
  VideoPlayer& player = NewPlayer(WriteClip(MakeClip()), false);
  Prepare(player);
  EXPECT_EQ(player.size(), kClipSize);
  EXPECT_EQ(player.frame(), 0);

  // Set only when it is shown, as a promotion does: the first picture is there at once, stretched.
  player.targetTexture = target;
  RunFrames();
  EXPECT_TRUE(Near(Shown(), kColours[0])) << Text(Shown());
  EXPECT_TRUE(Near(target->bitmap().Get({0, 0}), kColours[0]));
  // Together with the opposite corner this shows that the picture covers the whole target.
  EXPECT_TRUE(Near(target->bitmap().Get({39, 29}), kColours[0]));
  EXPECT_EQ(Shown().a, 1);

  player.Play();
  for (int frame = 1; frame < std::ssize(kColours); ++frame) {
    // One picture's time, so each round moves on by exactly one frame.
    RunSeconds(0.1);
    EXPECT_EQ(player.frame(), frame);
    EXPECT_TRUE(Near(Shown(), kColours[frame])) << "frame " << frame << ": " << Text(Shown());
  }
  // The loop ended at 0.4 seconds, on the last picture; this goes past the clip's end at 0.5.
  RunSeconds(0.3);
  EXPECT_FALSE(player.playing());
  EXPECT_EQ(player.frame(), std::ssize(kColours) - 1) << "the last picture stays";

  player.Play();
  RunSeconds(0.1);
  EXPECT_EQ(player.frame(), 1) << "it played again from the start";
  player.Pause();
  player.Rewind();
  // The player is paused, and the first picture must come back within this one frame all the same.
  RunFrames();
  EXPECT_EQ(player.frame(), 0);
  EXPECT_TRUE(Near(Shown(), kColours[0]));
}

TEST_F(VideoPlayerTest, ALoopComesBackToFrame0AndPauseHoldsThePicture) {
  // At the clip's own size nothing is scaled, so the far corner below is the last pixel of a row
  // whose width is no multiple of 8.
  target = std::make_shared<RenderTexture>(kClipSize);
  VideoPlayer& player = NewPlayer(WriteClip(MakeClip(false)));
  player.loop = true;
  player.Play();
  // Play came without Prepare, so the times below count from the first picture and not from the
  // call.
  WaitUntil([&] { return player.frame() == 0; });
  // Half a picture into the second round, away from the moment when frames change.
  RunSeconds(kClipSeconds + 0.05);
  EXPECT_TRUE(player.playing());
  EXPECT_EQ(player.frame(), 0);
  EXPECT_TRUE(Near(Shown(), kColours[0])) << Text(Shown());
  const Color corner = target->bitmap().Get(kClipSize - 1);
  EXPECT_TRUE(Near(corner, kColours[0]) && corner.a == 1) << Text(corner);
  RunSeconds(0.1);
  EXPECT_EQ(player.frame(), 1);

  player.Pause();
  // Long enough for two whole rounds, had the pause not held.
  RunSeconds(1);
  EXPECT_EQ(player.frame(), 1);
  EXPECT_TRUE(Near(Shown(), kColours[1]));
  player.Play();
  RunSeconds(0.1);
  EXPECT_EQ(player.frame(), 2);
}

TEST_F(VideoPlayerTest, WhatATemplateAsksOfItsPlayerWaitsUntilThePlayerWakes) {
  const auto path = WriteClip(MakeClip(false));
  VideoPlayer* playing = nullptr;
  VideoPlayer* paused = nullptr;
  NewObject().Instantiate({"Players", [&](SceneObject& root) {
                             for (VideoPlayer** player : {&playing, &paused}) {
                               *player = &root.AddChild("Player").Add<VideoPlayer>();
                               (*player)->url = path.string();
                               (*player)->Play();
                             }
                             paused->Pause();
                             // Both calls came while the template was still being built, when
                             // nothing may be loaded yet. They have to be remembered, and the
                             // later Pause has to win over Play.
                             EXPECT_FALSE(playing->prepared());
                           }});
  // The middle of frame 1, reached by the player that plays; the other is loaded but stays on
  // frame 0.
  RunSeconds(0.15);
  EXPECT_TRUE(playing->playing());
  EXPECT_EQ(playing->frame(), 1);
  EXPECT_TRUE(paused->prepared());
  EXPECT_FALSE(paused->playing());
  EXPECT_EQ(paused->frame(), 0);
}

TEST_F(VideoPlayerTest, OneSeedGivesOneRunHoweverFastTheDecoderIs) {
  const auto path = WriteClip(MakeClip());
  std::vector<std::int64_t> runs[2];
  for (auto& frames : runs) {
    StartEngine();
    VideoPlayer& player = NewPlayer(path.string(), false);
    player.loop = true;
    player.Play();
    // At 60 frames a second, 80 of them are over 1.3 seconds, so the clip loops more than twice
    // and the joins are compared too.
    for (int i = 0; i < 80; ++i) {
      RunFrames();
      frames.push_back(player.frame());
    }
  }
  EXPECT_EQ(runs[0], runs[1]);
  // The very first frame already has a picture, so the frame waited for the decoder.
  EXPECT_EQ(runs[0].front(), 0);
  EXPECT_THAT(runs[0], testing::IsSupersetOf({0, 1, 2, 3, 4}));
}

TEST_F(VideoPlayerTest, AFrameThatDoesNotWaitShowsPicturesAsTheyAreDecoded) {
  // Without the wait it isn't settled which picture a frame gets, so the test asks only that
  // number and colour agree and that all five turn up in time.
  host().waitsForThreads = false;
  VideoPlayer& player = NewPlayer(WriteClip(MakeClip()));
  player.loop = true;
  player.Play();
  std::set<std::int64_t> seen;
  WaitUntil([&] {
    if (const auto frame = player.frame(); frame >= 0) {
      EXPECT_TRUE(Near(Shown(), kColours.at(frame))) << "frame " << frame << ": " << Text(Shown());
      seen.insert(frame);
    }
    return seen.size() == kColours.size();
  });
}

TEST_F(VideoPlayerTest, EachNewPictureReachesTheScreenThroughTheTexture) {
  host().drawFrames = true;
  SceneObject& canvas = NewObject("Canvas");
  canvas.Add<ui::Canvas>();
  SceneObject& view = canvas.AddChild("View");
  ui::Widget::Of(view).Pin(ui::kBottomLeft, {100, 100}, {200, 150});
  view.Add<ui::TextureImage>(target);
  VideoPlayer& player = NewPlayer(WriteClip(MakeClip(false)));
  Prepare(player);
  player.Play();
  for (int frame = 0; frame < 3; ++frame) {
    // The middle of the view, which starts at (100, 100) and is 200 by 150.
    const Color seen = TakePicture().Get({200, 175});
    EXPECT_TRUE(Near(seen, kColours[frame])) << "frame " << frame << ": " << Text(seen);
    RunSeconds(0.1);
  }
}

TEST_F(VideoPlayerTest, ItsSoundIsHeardUnlessMuted) {
  host().audio = AudioOutput::Loopback;
  // The output has to be chosen before the engine starts. The new engine is then paused again, as
  // the constructor did that for the one before.
  StartEngine();
  Time::SetScale(0);
  const auto path = WriteClip(MakeClip());
  for (const bool mute : {false, true}) {
    VideoPlayer& player = NewPlayer(path);
    player.mute = mute;
    Prepare(player);
    player.Play();
    // Throws away what was recorded so far, so the next recording holds just the 0.3 seconds of
    // play.
    Audio::TakeRecording();
    RunSeconds(0.3);
    const float peak = Peak(Audio::TakeRecording());
    if (mute) {
      EXPECT_EQ(peak, 0);
    } else {
      EXPECT_NEAR(peak, 0.5, 0.1);
    }
    player.object().Destroy();
    // Lets the destroyed player go, so that the muted one is measured alone.
    RunFrames();
  }
}

TEST_F(VideoPlayerTest, APlayerThatIsRemovedTakesItsSoundAlong) {
  SceneObject& object = NewObject("Players");
  const auto path = WriteClip(MakeClip());
  auto& kept = object.Add<VideoPlayer>();
  auto& removed = object.Add<VideoPlayer>();
  for (VideoPlayer* player : {&kept, &removed}) {
    player->url = path.string();
    Prepare(*player);
  }
  // One source for each player, both below the same object.
  ASSERT_EQ(object.GetAllInChildren<AudioSource>().size(), 2u);
  // Removes the component and not its object, so the sound isn't simply swept away with the
  // object.
  removed.Destroy();
  RunFrames();
  const auto sources = object.GetAllInChildren<AudioSource>();
  ASSERT_EQ(sources.size(), 1u) << "the clip's sound is not held for nobody";
  kept.Play();
  RunFrames(2);
  EXPECT_TRUE(sources[0]->playing()) << "the other player keeps its own";
}

TEST_F(VideoPlayerTest, AnAddressIsFetchedAndPlayedFromMemory) {
  server.Answer("/promo.mp4", {.body = MakeClip()});
  VideoPlayer& player = NewPlayer(server.url("/promo.mp4"));
  Prepare(player);
  RunFrames();
  EXPECT_TRUE(Near(Shown(), kColours[0])) << Text(Shown());
  player.Play();
  RunSeconds(0.1);
  EXPECT_TRUE(Near(Shown(), kColours[1])) << Text(Shown());
}

/// Every picture's bytes spoiled: the clip opens, but its first picture cannot be decoded.
std::string WithSpoiledPictures(std::string clip) {
  // In an MP4 file a box starts with four bytes of size and then its four-letter type. The data
  // follows the type, and the box after it begins four bytes before its own. This counts on mdat
  // standing right before moov.
  const std::size_t data = clip.find("mdat") + 4;
  const std::size_t end = clip.find("moov") - 4;
  for (std::size_t i = data; i < end; ++i) clip[i] = static_cast<char>(0x5a ^ i);
  return clip;
}

TEST_F(VideoPlayerTest, ADamagedPictureFurtherOnIsSkippedAndToldOnce) {
  // Made without sound, whose bytes might otherwise be the last.
  std::string clip = MakeClip(false);
  // The last picture's bytes come last, just before the index.
  const std::size_t end = clip.find("moov") - 4;
  for (std::size_t i = end - 12; i < end; ++i) clip[i] = static_cast<char>(0xff);
  VideoPlayer& player = NewPlayer(WriteClip(clip));
  player.loop = true;
  player.Play();
  for (int round = 0; round < 3; ++round) {
    // Frame 3 is due from 0.3 to 0.4 seconds. Finding it in each round shows that the loop gets
    // past the spoiled frame 4.
    RunSeconds(0.35);
    EXPECT_EQ(player.frame(), 3) << "round " << round;
    EXPECT_TRUE(Near(Shown(), kColours[3])) << Text(Shown());
    // Fills up the half second, so the next round is looked at in the same place.
    RunSeconds(kClipSeconds - 0.35);
  }
  EXPECT_TRUE(player.prepared());
  EXPECT_EQ(CountLogged("which are skipped"), 1);
}

TEST_F(VideoPlayerTest, AClipThatCannotBePlayedIsToldOnceAndNeverPrepared) {
  const std::string clip = MakeClip(false);
  server.Answer("/cut.mp4", {.body = clip, .delivery = Delivery::CutShort});
  // One byte more than the player accepts.
  server.Answer("/huge.mp4", {.body = std::string(VideoPlayer::kMostDownloadBytes + 1, 'x')});
  const std::vector<std::pair<std::string, std::string>> cases{
      {WriteClip("these bytes are no clip", "text.mp4"), "it is no clip"},
      {(host().dataFolder() / "missing.mp4").string(), "cannot open it"},
      // Where these two fail depends on the codec that the clip was made with.
      {WriteClip(clip.substr(0, clip.size() / 3), "half.mp4"), "cannot be played"},
      {WriteClip(WithSpoiledPictures(clip), "spoiled.mp4"), "cannot be played"},
      {"ftp://127.0.0.1/clip.mp4", "neither a file nor an http or https address"},
      {server.url("/missing.mp4"), "404 Not Found"},
      {server.url("/cut.mp4"), "partial"},
      {server.url("/huge.mp4"), "The reply is too large"},
  };
  for (const auto& [url, why] : cases) {
    SCOPED_TRACE(url);
    VideoPlayer& player = NewPlayer(url);
    player.Play();
    // The address is part of the message, so it tells when this player has given up.
    WaitUntil([&] { return CountLogged(url) > 0; });
    // Gives a second message the time to appear before the count.
    RunFrames(5);
    EXPECT_FALSE(player.prepared()) << url;
    EXPECT_TRUE(player.failed()) << url;
    EXPECT_EQ(CountLogged(url), 1) << url;
    EXPECT_EQ(CountLogged(why), 1) << url;
    EXPECT_EQ(player.frame(), -1) << url;
    // The counts are for one case, so what this one logged must not reach the next.
    host().log.clear();
    player.object().Destroy();
  }
  EXPECT_EQ(target->bitmap().Get({0, 0}), kClear) << "nothing reached the target";
}

}  // namespace
}  // namespace engine

/*
 * Makes a short clip, plays it into a texture that is on the screen, and compares the main
 * thread's processor time for frames with a new picture against frames with the player paused. The
 * clip has to be on disk before the player gets its path, and the player has to be prepared before
 * anything is measured. Each round runs a paused stretch and then a playing one, and the totals
 * over all rounds become two counters.
 */
#include <ctime>

#include <benchmark/benchmark.h>

#include "content/ui/builders.h"
#include "engine/host/scripted_run.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/video/video_encoder.h"
#include "engine/video/video_player.h"

namespace content {
namespace {

using engine::Bitmap;
using engine::IVec2;

constexpr IVec2 kSize{404, 434};
constexpr int kFramesPerSecond = 30;

/// Two seconds of a gradient that scrolls under a disc that crosses it: harder to decode than flat colours,
/// as filmed promotions are.
std::string MovingClip() {
  engine::VideoRecipe recipe{.framesPerSecond = kFramesPerSecond};
  for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
    Bitmap& picture = recipe.pictures.emplace_back(kSize);
    for (int y = 0; y < kSize.y; ++y) {
      for (int x = 0; x < kSize.x; ++x) {
        // The disc has a radius of 60 and moves 6 pixels to the right and 1 along y per picture,
        // so its centre goes from (0, 200) to (354, 259) and stays inside the picture.
        const bool disc = glm::distance(engine::Vec2(x, y), engine::Vec2(frame * 6, 200 + frame)) < 60;
        const auto shade = static_cast<std::uint8_t>((x + y + frame * 4) % 256);
        picture.pixels()[static_cast<std::size_t>(y) * kSize.x + x] =
            disc ? engine::Pixel{250, 240, 40, 255}
                 : engine::Pixel{shade, static_cast<std::uint8_t>(255 - shade),
                                 static_cast<std::uint8_t>(x % 64 * 4), 255};
      }
    }
  }
  return engine::EncodeVideo(recipe);
}

// Counts the calling thread's processor time, so time spent blocked and work on other threads are
// left out. A reading means something only as the difference from another one.
double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

/// The main thread's time, on average, over frames that show a new picture, and over frames of the same
/// clip paused: the difference is what playing costs it.
void PlayVideoIntoATexture(benchmark::State& state) {
  engine::ScriptedRun run;
  run.host().drawFrames = true;
  run.StartEngine();
  const auto path = run.host().dataFolder() / "promotion.mp4";
  engine::WriteFile(path, MovingClip());

  const auto target = std::make_shared<engine::RenderTexture>(kSize);
  const Box screen = Screen(engine::Scenes::ActiveRoot(), "Screen", Order::Popup);
  Box(screen, "Video").Sized(kSize.x, kSize.y).Add<ui::TextureImage>(target);
  auto& player = engine::Scenes::ActiveRoot().AddChild("Player").Add<engine::VideoPlayer>();
  player.url = path.string();
  player.loop = true;
  player.targetTexture = target;
  player.Prepare();
  // SkipWithError does not return from here. It makes the loop below run no rounds, and the
  // counters are still worked out afterwards.
  if (!run.RunUntil([&] { return player.prepared(); })) state.SkipWithError("The clip was never prepared");
  run.RunFrames(10);

  double pausedMs = 0, playingMs = 0, decodedSeconds = 0, playedSeconds = 0;
  int pausedFrames = 0, pictureFrames = 0;
  for (auto _ : state) {
    player.Pause();
    for (int i = 0; i < 30; ++i) {
      const double before = ThreadCpuMilliseconds();
      run.RunFrames();
      pausedMs += ThreadCpuMilliseconds() - before;
      ++pausedFrames;
    }
    player.Play();
    const double decodedBefore = player.decodingSeconds();
    for (int i = 0; i < 60; ++i) {
      const auto shown = player.frame();
      const double before = ThreadCpuMilliseconds();
      run.RunFrames();
      // A game frame may bring no new picture. Such a frame is dropped from both the sum and the
      // count, or it would pull the average down.
      if (player.frame() == shown) continue;
      playingMs += ThreadCpuMilliseconds() - before;
      ++pictureFrames;
    }
    decodedSeconds += player.decodingSeconds() - decodedBefore;
    playedSeconds += 60 * engine::ScriptedRun::kFrameSeconds;
  }
  // For example, 150 ms over 300 picture frames and 60 ms over 300 paused ones give 0.5 - 0.2 =
  // 0.3 ms per picture. The lower bound of 1 avoids a division by zero when no frame was counted.
  state.counters["main_thread_ms"] =
      playingMs / std::max(pictureFrames, 1) - pausedMs / std::max(pausedFrames, 1);
  // Decoding time per second of play: 0.25 would be a quarter of one core.
  state.counters["decoding_core_share"] = decodedSeconds / std::max(playedSeconds, 1e-9);
}
BENCHMARK(PlayVideoIntoATexture)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
}  // namespace content

/*
 * Wraps one scripted run of the game: sets the host up from the options, runs a caller's script on
 * the driver, and gathers what went wrong into one exception. Pictures hang on the driver's
 * OnFrame event, so a script needs to know nothing of them.
 */
#include "tools/autoplay/playthrough.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/render/gl/device.h"

namespace autoplay {
namespace {

constexpr int kFramesPerPicture = 30;
/// Trails and particles need the frames before a picture drawn too.
constexpr int kDrawnFrames = 15;

}  // namespace

Playthrough::Playthrough(const Options& options, std::string name, std::uint64_t seed,
                         const std::filesystem::path& dataFolder)
    : _folder(options.frames),
      _failurePicture(options.failurePicture),
      _name(std::move(name)),
      _run(seed, dataFolder) {
  if (!options.timeZone.empty()) _run.host().deviceInfo.timeZone = options.timeZone;
  _run.host().drawFrames = options.draw;
  if (!_folder.empty()) _driver.OnFrame.Add([this] { TakePictures(); });
}

void Playthrough::Play(const std::function<void(driver::GameDriver&)>& script) {
  std::vector<std::string> failures;
  try {
    script(_driver);
  } catch (const std::exception& failure) {
    failures.emplace_back(failure.what());
    if (!_failurePicture.empty() && engine::Engine::OnMainThread()) _run.SavePicture(_failurePicture);
  }
  // Quits before the log is read, so that errors logged while quitting count as well. They join
  // the script's own failure in the message.
  _run.QuitEngine();
  std::ranges::copy(_driver.UnexpectedErrors(), std::back_inserter(failures));
  if (!failures.empty()) throw std::runtime_error(fmt::format("{}: {}", _name, fmt::join(failures, "\n")));
}

// It reads the frame that was just run: one more would make the race differ from the one without pictures.
void Playthrough::TakePictures() {
  // Counts from 29 down to 0 over 30 frames. The values 15 to 1 turn drawing on for the next
  // frame, so frames 16 to 30 are drawn, and at 0 the thirtieth is read and saved as number 001.
  const int untilPicture = kFramesPerPicture - 1 - _frames++ % kFramesPerPicture;
  _run.host().drawFrames = untilPicture > 0 && untilPicture <= kDrawnFrames;
  if (untilPicture > 0) return;

  engine::gl::BindWindow();
  const auto png = engine::gl::ReadPixels(_run.host().window).EncodePng();
  const auto file = _folder / fmt::format("{}_{:03}.png", _name, _frames / kFramesPerPicture);
  engine::WriteFile(std::filesystem::absolute(file), std::string(png.begin(), png.end()));
}

void Print(const Velkor::JSONObject& line) {
  fmt::print("{}\n", line.ToString());
  std::fflush(stdout);
}

}  // namespace autoplay

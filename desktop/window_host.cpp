/*
 * Answers the engine's questions about its surroundings from the real computer: clocks, time zone,
 * network, browser, folders and the window. The constructor does the work that can fail, and the
 * members are set up in the order of their declaration, each relying on earlier ones. Afterwards
 * most calls only pass on what was gathered then or ask the system afresh.
 */
#include "desktop/window_host.h"

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <thread>

#include <SDL_misc.h>
#include <fmt/format.h>

#include "desktop/device_facts.h"
#include "engine/core/text.h"

namespace desktop {
namespace {

using Seconds = std::chrono::duration<double>;

std::filesystem::path CheckedAssetsFolder() {
  auto folder = engine::AssetsBesideProgram();
  // One folder stands for the whole package: without it the program stops here, before a window
  // opens.
  if (!std::filesystem::is_directory(folder / "shaders"))
    throw std::runtime_error(fmt::format("The game's files are missing from {}", folder.string()));
  return folder;
}

}  // namespace

// The name is read from the member, since the parameter has already been moved from.
WindowHost::WindowHost(engine::ApplicationInfo application, const engine::Bitmap& icon)
    : _application(std::move(application)),
      _assetsFolder(CheckedAssetsFolder()),
      _window(std::make_shared<Window>(_application.productName, icon)),
      _dataFolder(DataFolder(engine::ToLower(_application.productName))),
      _device(DescribeDevice(_dataFolder)) {
  // The window's own figure is preferred, and the described one stays where the screen does not
  // tell.
  _device.dotsPerInch = _window->dotsPerInch().value_or(_device.dotsPerInch);
}

double WindowHost::MonotonicSeconds() {
  // Unlike the steady clock, this one goes on while the computer sleeps, as the time of day must.
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return Seconds(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec)).count();
}

void WindowHost::SleepUntil(double monotonicSeconds) {
  // A moment that has already passed gives a negative wait, which returns at once.
  std::this_thread::sleep_for(Seconds(monotonicSeconds - MonotonicSeconds()));
}

std::int64_t WindowHost::UtcMilliseconds() {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now())
      .time_since_epoch()
      .count();
}

std::int64_t WindowHost::LocalOffsetMilliseconds() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The system gives seconds east of UTC, with summer time included: two hours ahead is 7200,
  // returned as 7200000.
  return std::chrono::milliseconds(std::chrono::seconds(local.tm_gmtoff)).count();
}

std::uint64_t WindowHost::NewSeed() { return UnpredictableBits(); }

bool WindowHost::NetworkReachable() { return HasNetwork(); }

bool WindowHost::OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace desktop

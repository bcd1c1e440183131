/*
 * Implements a host from values that its owner sets, with no real clock or window. Time moves only
 * through `Advance`, events wait in a list until polled, and opened addresses and log lines are
 * recorded for inspection.
 */
#include "engine/host/scripted_host.h"

#include "engine/host/surface.h"
#include "engine/net/http_transport.h"

namespace engine {

ScriptedHost::ScriptedHost(std::filesystem::path dataFolder, std::uint64_t seed)
    : deviceInfo{.uniqueId = "scripted-device",
                 .name = "Script",
                 .model = "Scripted",
                 .operatingSystem = "Linux",
                 .timeZone = "America/New_York"},
      _dataFolder(std::move(dataFolder)),
      _seeds(seed) {}

void ScriptedHost::Advance(double seconds) {
  _seconds += seconds;
  utcSeconds += seconds;
}

void ScriptedHost::SleepUntil(double monotonicSeconds) {
  // No real time passes. At 2.0 seconds, sleeping until 2.5 advances both clocks by 0.5; a moment
  // already past advances them by 0, so the clock does not go back.
  Advance(std::max(monotonicSeconds - _seconds, 0.0));
}

std::int64_t ScriptedHost::UtcMilliseconds() { return std::llround(utcSeconds * 1000); }

void ScriptedHost::PollEvents(std::vector<HostEvent>& events) {
  events.insert(events.end(), _events.begin(), _events.end());
  _events.clear();
}

std::unique_ptr<HttpTransport> ScriptedHost::NewHttpTransport() {
  return NewCurlTransport(NetworkReach::Loopback);
}

std::shared_ptr<Surface> ScriptedHost::surface() {
  // Made on first demand and then kept, so later calls share one surface.
  if (!_surface) _surface = NewOffScreenSurface();
  return _surface;
}

bool ScriptedHost::OpenUrl(const std::string& url) {
  openedUrls.push_back(url);
  return true;
}

void ScriptedHost::Print(const LogLine& line) {
  log.push_back(line);
  if (printLog) Log::PrintToStandardError(line);
}

}  // namespace engine

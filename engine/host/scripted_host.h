#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/host/host.h"

namespace engine {

/// A host whose clocks move and whose pointer acts only when told to, for tests and tools: one seed gives one
/// run. Its owner sets the public fields as it pleases.
class ScriptedHost final : public Host {
 public:
  ScriptedHost(std::filesystem::path dataFolder, std::uint64_t seed);

  /// Moves both clocks on.
  void Advance(double seconds);
  /// Delivered at the next frame.
  void Send(HostEvent event) { _events.push_back(std::move(event)); }

  /// 2024-03-04 12:00 UTC to begin with.
  double utcSeconds = 1709553600;
  std::int64_t localOffsetMilliseconds = 0;
  IVec2 window{540, 960};
  bool drawFrames = false;
  AudioOutput audio = AudioOutput::None;
  bool networkReachable = true;
  /// False has frames go on without what other threads are still working out, as a window's do.
  bool waitsForThreads = true;
  bool printLog = false;
  DeviceInfo deviceInfo;
  ApplicationInfo applicationInfo{"com.example.scripted", "Scripted", "1.0.0"};
  std::filesystem::path assets = AssetsBesideProgram();

  // What the engine asked for.
  std::vector<LogLine> log;
  std::vector<std::string> openedUrls;

  double MonotonicSeconds() override { return _seconds; }
  void SleepUntil(double monotonicSeconds) override;
  std::int64_t UtcMilliseconds() override;
  std::int64_t LocalOffsetMilliseconds() override { return localOffsetMilliseconds; }
  std::uint64_t NewSeed() override { return _seeds.NextBits(); }
  void PollEvents(std::vector<HostEvent>& events) override;
  IVec2 windowSize() const override { return window; }
  bool drawing() const override { return drawFrames; }
  std::shared_ptr<Surface> surface() override;
  bool repeatable() const override { return waitsForThreads; }
  AudioOutput audioOutput() const override { return audio; }
  const DeviceInfo& device() const override { return deviceInfo; }
  const ApplicationInfo& application() const override { return applicationInfo; }
  const std::filesystem::path& dataFolder() const override { return _dataFolder; }
  const std::filesystem::path& assetsFolder() const override { return assets; }
  bool NetworkReachable() override { return networkReachable; }
  /// Reaches this device alone: a request to any other host fails as unresolved on the next frame.
  std::unique_ptr<HttpTransport> NewHttpTransport() override;
  bool OpenUrl(const std::string& url) override;
  void Print(const LogLine& line) override;

 private:
  std::filesystem::path _dataFolder;
  RandomGenerator _seeds;
  std::vector<HostEvent> _events;
  std::shared_ptr<Surface> _surface;
  double _seconds = 0;
};

}  // namespace engine

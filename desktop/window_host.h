#pragma once

#include <filesystem>
#include <memory>

#include "desktop/window.h"
#include "engine/host/host.h"

namespace desktop {

/// The host that a player has: a real window, the computer's clocks, and a data folder named after the
/// product.
class WindowHost final : public engine::Host {
 public:
  /// Throws, with one line for the player, when there is no display, no OpenGL ES 3, no package beside the
  /// program or nowhere to save.
  WindowHost(engine::ApplicationInfo application, const engine::Bitmap& icon);

  double MonotonicSeconds() override;
  void SleepUntil(double monotonicSeconds) override;
  std::int64_t UtcMilliseconds() override;
  std::int64_t LocalOffsetMilliseconds() override;
  std::uint64_t NewSeed() override;

  void PollEvents(std::vector<engine::HostEvent>& events) override { _window->PollEvents(events); }
  engine::IVec2 windowSize() const override { return _window->size(); }
  bool drawing() const override { return !_window->minimised(); }
  std::shared_ptr<engine::Surface> surface() override { return _window; }

  const engine::DeviceInfo& device() const override { return _device; }
  const engine::ApplicationInfo& application() const override { return _application; }
  const std::filesystem::path& dataFolder() const override { return _dataFolder; }
  const std::filesystem::path& assetsFolder() const override { return _assetsFolder; }

  bool NetworkReachable() override;
  bool OpenUrl(const std::string& url) override;
  void Print(const engine::LogLine& line) override { engine::Log::PrintToStandardError(line); }

 private:
  engine::ApplicationInfo _application;
  std::filesystem::path _assetsFolder;
  std::shared_ptr<Window> _window;
  std::filesystem::path _dataFolder;
  engine::DeviceInfo _device;
};

}  // namespace desktop

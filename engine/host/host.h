#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/host/host_event.h"

namespace engine {

class HttpTransport;

class Surface;

struct DeviceInfo {
  std::string uniqueId;
  std::string name;
  std::string model;
  std::string operatingSystem;
  /// In English: "English", "French".
  std::string language = "English";
  /// A zone name such as "Europe/Paris"; empty when unknown.
  std::string timeZone;
  /// Never 0.
  float dotsPerInch = 160;
  /// How the application got onto the device.
  std::string installSource = "store";
  bool debugBuild = false;
};

struct ApplicationInfo {
  std::string identifier;
  std::string productName;
  std::string version;
};

/// Where sound goes.
enum class AudioOutput {
  None,      ///< nowhere: no clip is even synthesised
  Device,    ///< to the system's sound device, if it has one
  Loopback,  ///< into memory: see `Audio::TakeRecording`
};

/// Everything that the engine knows of the world outside: a real window and its clocks, or a script.
/// It outlives its engine, and is called on the main thread only.
class Host {
 public:
  virtual ~Host() = default;

  /// Seconds from any fixed moment; never goes back.
  virtual double MonotonicSeconds() = 0;
  virtual void SleepUntil(double monotonicSeconds) = 0;
  virtual std::int64_t UtcMilliseconds() = 0;
  virtual std::int64_t LocalOffsetMilliseconds() = 0;
  /// Different on every call.
  virtual std::uint64_t NewSeed() = 0;

  /// Appends what has happened since the last call.
  virtual void PollEvents(std::vector<HostEvent>& events) = 0;
  /// In pixels, at least 1 by 1.
  virtual IVec2 windowSize() const = 0;
  /// Whether this frame is to be drawn.
  virtual bool drawing() const = 0;
  /// What frames are drawn on. It is asked for only when there is drawing, and throws when there can be none.
  virtual std::shared_ptr<Surface> surface() = 0;
  /// Whether one seed gives one run: what another thread works out for a frame is then waited for, however
  /// long it takes.
  virtual bool repeatable() const { return false; }
  /// Asked once, when the first sound is wanted.
  virtual AudioOutput audioOutput() const { return AudioOutput::Device; }

  virtual const DeviceInfo& device() const = 0;
  virtual const ApplicationInfo& application() const = 0;
  /// Where the save and everything else that the application writes is kept.
  virtual const std::filesystem::path& dataFolder() const = 0;
  /// The read-only package.
  virtual const std::filesystem::path& assetsFolder() const = 0;

  virtual bool NetworkReachable() = 0;
  /// The real network, unless the host knows better.
  virtual std::unique_ptr<HttpTransport> NewHttpTransport();
  /// Hands an address to the system; false when it declines. Callers check the scheme.
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual void Print(const LogLine& line) = 0;
};

/// The running engine's host.
Host& CurrentHost();

/// The folder `assets` beside the running program.
std::filesystem::path AssetsBesideProgram();

}  // namespace engine

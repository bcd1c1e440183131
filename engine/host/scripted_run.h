#pragma once

#include <functional>
#include <optional>

#include "engine/core/engine.h"
#include "engine/host/scripted_host.h"
#include "engine/render/bitmap.h"
#include "engine/storage/files.h"

namespace engine {

/// An engine on a scripted host, with a hand on the pointer: what tests, tools and benchmarks drive.
/// Positions are window pixels from the bottom left.
class ScriptedRun {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  /// With no folder given, the run has a throw-away one. The engine is started by `StartEngine`.
  explicit ScriptedRun(std::uint64_t seed = 1, const std::filesystem::path& dataFolder = {});

  ScriptedHost& host() { return _host; }

  /// Quits the engine, if one runs, and starts a new one on the same data folder.
  void StartEngine();
  void QuitEngine() { _engine.reset(); }

  void RunFrames(int count = 1);
  void RunSeconds(double realSeconds);
  /// False when `done` still does not hold after that much of the host's time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double mostSeconds = 30);

  // Each of these runs the frames that it takes.
  void Press(Vec2 position);
  void MoveTo(Vec2 position);
  void Release();
  void Tap(Vec2 position);
  void Drag(Vec2 from, Vec2 to, int frames = 10);
  void TapKey(Key key);
  void Type(std::string text);
  void SetFocus(bool focused);

  /// Runs one more frame, drawn whatever `drawFrames` says, and returns what the window shows. Trails and
  /// flowing particles need the frames before it drawn too.
  Bitmap TakePicture();
  /// The same, as a PNG file.
  void SavePicture(const std::filesystem::path& path);

 private:
  std::optional<TemporaryFolder> _temporaryFolder;
  ScriptedHost _host;
  std::optional<Engine> _engine;
  Vec2 _pointer{};
};

}  // namespace engine

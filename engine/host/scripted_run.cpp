/*
 * Drives an engine frame by frame on a scripted clock. The input helpers queue events on the host
 * and then run frames, so the engine has taken them in when they return. `StartEngine` must come
 * first, because running a frame uses the current engine.
 */
#include "engine/host/scripted_run.h"

#include <utility>

#include "engine/render/gl/device.h"

namespace engine {

using enum HostEvent::Kind;

// The folder member is declared before the host, so it is ready to be filled here and outlives the
// host.
ScriptedRun::ScriptedRun(std::uint64_t seed, const std::filesystem::path& dataFolder)
    : _host(dataFolder.empty() ? _temporaryFolder.emplace().path() : dataFolder, seed) {}

void ScriptedRun::StartEngine() {
  QuitEngine();
  _engine.emplace(_host);
}

void ScriptedRun::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    _host.Advance(kFrameSeconds);
    Engine::Current().RunFrame();
  }
}

void ScriptedRun::RunSeconds(double realSeconds) {
  // Rounds to whole frames: 0.5 seconds gives 30, and 0.01 gives 0.6, so 1.
  RunFrames(static_cast<int>(std::lround(realSeconds / kFrameSeconds)));
}

bool ScriptedRun::RunUntil(const std::function<bool()>& done, double mostSeconds) {
  const double limit = _host.MonotonicSeconds() + mostSeconds;
  // The condition is tested before any frame runs and again after the last, before giving up.
  while (!done()) {
    if (_host.MonotonicSeconds() >= limit) return false;
    RunFrames();
  }
  return true;
}

void ScriptedRun::Press(Vec2 position) {
  _host.Send({PointerPressed, _pointer = position});
  RunFrames();
}

void ScriptedRun::MoveTo(Vec2 position) {
  _host.Send({PointerMoved, _pointer = position});
  RunFrames();
}

void ScriptedRun::Release() {
  // A release event sets the position too, so it carries the last one used.
  _host.Send({PointerReleased, _pointer});
  RunFrames();
}

void ScriptedRun::Tap(Vec2 position) {
  Press(position);
  Release();
}

// Takes `frames` + 2 frames. With 10, a drag from x 0 to 100 presses at 0, moves to 10, 20 and so
// on up to 100, and releases there.
void ScriptedRun::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  for (int i = 1; i <= frames; ++i)
    MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  Release();
}

void ScriptedRun::TapKey(Key key) {
  _host.Send({.kind = KeyPressed, .key = key});
  _host.Send({.kind = KeyReleased, .key = key});
  // The release waits for a second frame, since a key changes only once in each.
  RunFrames(2);
}

void ScriptedRun::Type(std::string text) {
  _host.Send({.kind = TextTyped, .text = std::move(text)});
  RunFrames();
}

void ScriptedRun::SetFocus(bool focused) {
  _host.Send({focused ? FocusGained : FocusLost});
  RunFrames();
}

Bitmap ScriptedRun::TakePicture() {
  const bool wasDrawing = std::exchange(_host.drawFrames, true);
  RunFrames();
  // Pixels come from whichever framebuffer is bound, so the window's is bound before reading.
  gl::BindWindow();
  _host.drawFrames = wasDrawing;
  return gl::ReadPixels(_host.window);
}

void ScriptedRun::SavePicture(const std::filesystem::path& path) {
  const auto png = TakePicture().EncodePng();
  WriteFile(std::filesystem::absolute(path), std::string(png.begin(), png.end()));
}

}  // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/host_event.h"
#include "engine/host/surface.h"
#include "engine/render/bitmap.h"

struct SDL_Window;
union SDL_Event;

namespace desktop {

/// The one window: upright, resizable, with the mouse as the touch.
class Window final : public engine::Surface {
 public:
  /// Throws, with a line for the player, when there is no display or no OpenGL ES 3.
  Window(const std::string& title, const engine::Bitmap& icon);
  ~Window() override;

  void MakeCurrent(engine::IVec2 /*windowSize*/) override;
  void Present() override;
  void MakeCompilingContextCurrent() override;
  bool LetGoOfCompilingContext() override;

  /// Closing the window, SIGINT and SIGTERM all ask to quit.
  void PollEvents(std::vector<engine::HostEvent>& events);
  /// In pixels, of which a dense screen has more than the window has points.
  engine::IVec2 size() const { return _size; }
  bool minimised() const;
  /// None when the screen does not tell.
  std::optional<float> dotsPerInch() const;

 private:
  struct Video {
    Video();
    ~Video();
  };

  void SetIcon(const engine::Bitmap& icon);
  void Measure();
  engine::Vec2 ToPixels(int x, int y) const;
  std::optional<engine::HostEvent> Translate(const SDL_Event& event) const;

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  void* _context = nullptr;
  void* _compiling = nullptr;
  engine::IVec2 _size{1};
  engine::Vec2 _pixelsPerPoint{1};
};

}  // namespace desktop

/*
 * Opens the game's window with SDL, gives it an OpenGL ES 3 context and turns SDL's events into
 * the engine's. Video starts SDL before the window is created and stops it after the window is
 * gone, an order that rests on how the members are declared. Measure keeps the size in pixels and
 * the scale from points, which pointer positions depend on, so it runs at the start of each poll.
 * A second context, for compiling, is made only when first asked for and shares objects with the
 * first.
 */
#include "desktop/window.h"

#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

namespace desktop {
namespace {

using engine::HostEvent;
using engine::IVec2;
using engine::Key;
using engine::Vec2;

// In points, and upright: 9 to 16.
const Vec2 kWantedSize{540, 960};
constexpr const char* kNoDisplay =
    "There is no display to open a window on: check DISPLAY or WAYLAND_DISPLAY";

// Appends SDL's last error, so it must be called before another SDL call can replace that.
[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

IVec2 OpeningSize() {
  // Leaves room for the title bar.
  constexpr float kMostOfScreen = 0.92f;
  SDL_Rect screen{};
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kWantedSize;
  // The tighter side decides, and the 1 keeps a large screen from enlarging the window. With 1920
  // x 1040 usable, the height gives 956.8 / 960, about 0.997, so the window opens at 538 x 956.
  const Vec2 room = Vec2(screen.w, screen.h) * kMostOfScreen / kWantedSize;
  return glm::max(kWantedSize * std::min({room.x, room.y, 1.f}), 1.f);
}

SDL_Window* Open(const std::string& title) {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  const IVec2 size = OpeningSize();
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// Goes by the symbol, which follows the keyboard's layout, not by the key's place. Both Enter keys
// become one, and a key not listed gives nothing.
std::optional<Key> KeyOf(SDL_Keycode code) {
  constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
      {SDLK_ESCAPE, Key::Escape},
      {SDLK_a, Key::A},
      {SDLK_RETURN, Key::Enter},
      {SDLK_KP_ENTER, Key::Enter},
      {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_DELETE, Key::Delete},
      {SDLK_TAB, Key::Tab},
      {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},
      {SDLK_UP, Key::Up},
      {SDLK_DOWN, Key::Down},
      {SDLK_HOME, Key::Home},
      {SDLK_END, Key::End},
  };
  for (const auto& [known, key] : kKeys) {
    if (code == known) return key;
  }
  return std::nullopt;
}

}  // namespace

Window::Video::Video() {
  // Asked first, because the window systems' own libraries complain aloud when they are tried in vain.
  const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  // When exactly one of the two is set, it names the driver below. With both set the choice is
  // left to SDL.
  const bool x11 = SDL_getenv("DISPLAY") != nullptr, wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
  if (!driverChosen && !x11 && !wayland) throw std::runtime_error(kNoDisplay);
  // Nor is the other one tried when the named display does not answer.
  if (!driverChosen && x11 != wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");

  // The click that brings the window to the front also counts as a touch.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // By default SDL asks an X11 window manager to switch compositing off for the window; this stops
  // it from asking.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail(kNoDisplay);

  // With a display that does not answer, the library falls back on a window that nobody can see, unless that
  // was asked for.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !driverChosen) {
    // Done by hand, because a constructor that throws is not followed by its destructor.
    SDL_Quit();
    throw std::runtime_error(kNoDisplay);
  }
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::string& title, const engine::Bitmap& icon)
    : _window(Open(title), SDL_DestroyWindow) {
  // If either step fails, the throw below still destroys the window and then stops SDL, since both
  // members are complete by then.
  if (_window) _context = SDL_GL_CreateContext(_window.get());
  if (!_context) Fail("This computer has no OpenGL ES 3");
  // In step with the screen where it can be, without halving the rate after one late frame.
  constexpr int kAdaptiveSync = -1;
  // Applies to the current context, which the new one has just become. A driver without adaptive
  // sync returns an error, and plain sync is tried instead.
  if (SDL_GL_SetSwapInterval(kAdaptiveSync) != 0) SDL_GL_SetSwapInterval(1);
  SetIcon(icon);
  Measure();
}

Window::~Window() {
  // The compiling context goes first, then the window's own, and the window itself only
  // afterwards, when the members are destroyed.
  LetGoOfCompilingContext();
  SDL_GL_DeleteContext(_context);
}

void Window::MakeCurrent(engine::IVec2 /*windowSize*/) {
  if (SDL_GL_GetCurrentContext() != _context) SDL_GL_MakeCurrent(_window.get(), _context);
}

void Window::MakeCompilingContextCurrent() {
  if (!_compiling) {
    // Made while the window's own is current, so that the two share their objects.
    MakeCurrent({});
    // Sharing is switched on for this one creation and off again, so that it does not carry over
    // to a context made later.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    _compiling = SDL_GL_CreateContext(_window.get());
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  }
  // Where it could not be made, the window's own stays current.
  if (_compiling) {
    SDL_GL_MakeCurrent(_window.get(), _compiling);
  } else {
    MakeCurrent({});
  }
}

bool Window::LetGoOfCompilingContext() {
  if (!_compiling) return false;
  // The window's context takes over before the other is deleted, so the thread is not left without
  // one. Clearing the pointer lets a later request make a new compiling context.
  MakeCurrent({});
  SDL_GL_DeleteContext(std::exchange(_compiling, nullptr));
  return true;
}

void Window::SetIcon(const engine::Bitmap& icon) {
  const IVec2 size = icon.size();
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
  if (!image) return;
  // The rows are reversed because SDL's surface starts with the top one. At 32 bits a pixel its
  // rows have no padding, so a single run of pixels fits.
  std::ranges::copy(icon.UpsideDown().pixels(), static_cast<engine::Pixel*>(image->pixels));
  SDL_SetWindowIcon(_window.get(), image);
  SDL_FreeSurface(image);
}

void Window::Present() { SDL_GL_SwapWindow(_window.get()); }

bool Window::minimised() const {
  return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

std::optional<float> Window::dotsPerInch() const {
  float dots = 0;
  // The value starts at 0, so a call that fails ends as none, just like a screen that reports
  // nonsense.
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &dots, nullptr, nullptr);
  return dots > 0 && std::isfinite(dots) ? std::optional(dots) : std::nullopt;
}

void Window::Measure() {
  IVec2 points;
  SDL_GetWindowSize(_window.get(), &points.x, &points.y);
  SDL_GL_GetDrawableSize(_window.get(), &_size.x, &_size.y);
  // Both sizes are kept at 1 or more, which avoids a division by zero. A window of 540 x 960
  // points drawn at 1080 x 1920 pixels has a scale of 2.
  _size = glm::max(_size, 1);
  _pixelsPerPoint = Vec2(_size) / Vec2(glm::max(points, 1));
}

Vec2 Window::ToPixels(int x, int y) const {
  // Aims at the middle of the point and then counts from the bottom. With a scale of 2 and a
  // height of 1920, the point 10, 20 becomes 21, 41 from the top, and so 21, 1879.
  const Vec2 fromTop = (Vec2(x, y) + 0.5f) * _pixelsPerPoint;
  return {fromTop.x, static_cast<float>(_size.y) - fromTop.y};
}

void Window::PollEvents(std::vector<HostEvent>& events) {
  SDL_PumpEvents();
  // Comes after pumping, so that a resize is already known, and before translating, so that the
  // positions use the new scale.
  Measure();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (auto translated = Translate(event)) events.push_back(std::move(*translated));
  }
}

// Gives nothing for an event the engine has no use for, and PollEvents then drops it.
std::optional<HostEvent> Window::Translate(const SDL_Event& event) const {
  using enum HostEvent::Kind;
  switch (event.type) {
    case SDL_QUIT:
      return HostEvent{QuitRequested};
    case SDL_MOUSEMOTION:
      return HostEvent{PointerMoved, ToPixels(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return HostEvent{event.button.state == SDL_PRESSED ? PointerPressed : PointerReleased,
                       ToPixels(event.button.x, event.button.y)};
    case SDL_MOUSEWHEEL:
      return HostEvent{WheelTurned, {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats are not filtered out, so a key held down may arrive as several presses.
      if (const auto key = KeyOf(event.key.keysym.sym))
        return HostEvent{.kind = event.key.state == SDL_PRESSED ? KeyPressed : KeyReleased, .key = *key};
      break;
    case SDL_TEXTINPUT:
      // Text comes apart from the key events, already composed by the system, which is why KeyOf
      // needs no full alphabet.
      return HostEvent{.kind = TextTyped, .text = event.text.text};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return HostEvent{FocusGained};
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return HostEvent{FocusLost};
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace desktop

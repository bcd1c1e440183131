#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/host/host_event.h"

namespace engine {

/// The pointer and the keys as of this frame. A press and its release never fall in the same frame.
class Input {
 public:
  /// In window pixels from the bottom left.
  static Vec2 pointerPosition();
  static bool pointerPressed();
  /// True from the frame of the press until, but not in, the frame of the release.
  static bool pointerHeld();
  static bool pointerReleased();
  static Vec2 wheel();

  static bool KeyPressed(Key key);
  static bool KeyHeld(Key key);
  static bool KeyReleased(Key key);
  static const std::string& typedText();

  /// Hides this frame's press, hold and wheel from whoever asks later. For `Phase::Intercept`.
  static void SwallowPointer();
  /// Hides this frame's keys and text from whoever asks later.
  static void SwallowKeys();

 private:
  friend class Engine;

  static void Queue(HostEvent event);
  static void BeginFrame();
};

}  // namespace engine

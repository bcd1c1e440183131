#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

/// The keys that anything listens to. Escape is the back key.
enum class Key { Escape, A, Enter, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End };

struct HostEvent {
  enum class Kind {
    PointerMoved,
    PointerPressed,
    PointerReleased,
    WheelTurned,
    KeyPressed,
    KeyReleased,
    TextTyped,
    FocusGained,
    FocusLost,
    QuitRequested,
  };

  Kind kind;
  /// For the pointer, in window pixels from the bottom left; for the wheel, how far it turned.
  Vec2 position{};
  Key key = Key::Escape;
  /// UTF-8.
  std::string text;
};

}  // namespace engine

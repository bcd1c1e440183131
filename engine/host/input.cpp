/*
 * Turns queued host events into the pointer, key and text state of one frame. `BeginFrame` clears
 * what lasts a single frame, then applies events in order until one has to wait; the getters read
 * the outcome until the next frame. Swallowing changes what later getters report in the same
 * frame. All of it is kept per engine.
 */
#include "engine/host/input.h"

#include <array>
#include <deque>

#include "engine/core/engine.h"

namespace engine {
namespace {

struct Switch {
  bool held = false;
  bool changed = false;

  /// False when it has changed in this frame already, so that the event must wait.
  bool Set(bool down) {
    // A repeated press of a key already held is used up here without counting as a change, so it
    // is no new press.
    if (down == held) return true;
    if (changed) return false;
    held = down;
    return changed = true;
  }
};

struct InputState {
  std::deque<HostEvent> queue;
  Vec2 position{};
  Vec2 wheel{};
  Switch pointer;
  std::array<Switch, static_cast<std::size_t>(Key::End) + 1> keys;
  std::string text;
  bool pointerSwallowed = false;
  bool keysSwallowed = false;

  Switch& operator[](Key key) { return keys[static_cast<std::size_t>(key)]; }

  bool Apply(const HostEvent& event) {
    using enum HostEvent::Kind;
    switch (event.kind) {
      case PointerMoved:
        // The frame of a press or a release reports where that happened.
        if (pointer.changed) return false;
        position = event.position;
        return true;
      case PointerPressed:
      case PointerReleased:
        // With a press and its release queued together, the press sets `changed` and the release
        // is refused. It stays queued until the next frame has cleared the flag.
        if (!pointer.Set(event.kind == PointerPressed)) return false;
        position = event.position;
        return true;
      case WheelTurned:
        wheel += event.position;
        return true;
      case KeyPressed:
      case KeyReleased:
        return (*this)[event.key].Set(event.kind == KeyPressed);
      default:
        text += event.text;
        return true;
    }
  }
};

InputState& state() { return PerEngine<InputState>(); }

}  // namespace

Vec2 Input::pointerPosition() { return state().position; }
bool Input::pointerPressed() { return pointerHeld() && state().pointer.changed; }
bool Input::pointerHeld() { return state().pointer.held && !state().pointerSwallowed; }
// Unlike a key's, the pointer's release is still reported after swallowing.
bool Input::pointerReleased() { return !state().pointer.held && state().pointer.changed; }
Vec2 Input::wheel() { return state().wheel; }

bool Input::KeyPressed(Key key) { return KeyHeld(key) && state()[key].changed; }
bool Input::KeyHeld(Key key) { return state()[key].held && !state().keysSwallowed; }
bool Input::KeyReleased(Key key) {
  return !state()[key].held && state()[key].changed && !state().keysSwallowed;
}
const std::string& Input::typedText() { return state().text; }

void Input::SwallowPointer() {
  state().pointerSwallowed = true;
  // The wheel is cleared outright because its getter does not look at the swallowed flag.
  state().wheel = {};
}

void Input::SwallowKeys() {
  state().keysSwallowed = true;
  state().text.clear();
}

void Input::Queue(HostEvent event) { state().queue.push_back(std::move(event)); }

// The flags are cleared before the queue is read, or an event held back last frame would be
// refused again. Reading stops at the first refusal, so later events cannot overtake it.
void Input::BeginFrame() {
  InputState& input = state();
  input.pointer.changed = input.pointerSwallowed = input.keysSwallowed = false;
  for (Switch& key : input.keys) key.changed = false;
  input.wheel = {};
  input.text.clear();
  while (!input.queue.empty() && input.Apply(input.queue.front())) input.queue.pop_front();
}

}  // namespace engine

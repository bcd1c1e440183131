#pragma once

#include <string>

#include "engine/animation/animator.h"

// How screens move. All of it is on real time, because game time stands still after a finish.
namespace content {

/// Of a canvas group.
extern const engine::Property kAlphaProperty;
extern const engine::Property kInteractableProperty;
extern const engine::Property kBlocksPointerProperty;

/// "Open": the screen fades in, and its child `card`, if it has one, pops up.
engine::Clip OpenClip(const std::string& card = "Card");
/// "Close": the reverse. The screen's controls are dead from its first frame; `onClosed` must hide the
/// screen.
engine::Clip CloseClip(engine::Action onClosed, const std::string& card = "Card");

/// Has a screen play `open` whenever it is activated or gets the trigger "Open", and `close`, once, on the
/// trigger "Close". It gets a canvas group if it has none.
engine::Animator& AnimateScreen(engine::SceneObject& screen, engine::Clip open, engine::Clip close);
/// With the two clips above.
engine::Animator& AnimateScreen(engine::SceneObject& screen, engine::Action onClosed);

// Each of these gives an object an animator of its own, which starts over whenever the object is activated.
engine::Animator& Play(engine::SceneObject& object, engine::Clip clip);
/// Swells and shrinks, to draw the eye.
void Pulse(engine::SceneObject& object, float amount = .05f);
/// Clockwise.
void Spin(engine::SceneObject& object, float secondsPerTurn = 14);
/// Grows from nothing, after a delay.
void PopIn(engine::SceneObject& object, float delay = 0);

/// The clip of `Pulse`, for a state of a larger graph.
engine::Clip PulseClip(const std::string& name, float amount = .05f);
/// The keys of `PopIn`, for a part of a larger clip.
engine::Keyframes PopKeys(float delay);

}  // namespace content

/*
 * Builds the clips that move screens and small ornaments, and the animators that play them. A
 * screen gets a graph of two states, switched by triggers, whose clips drive its canvas group and
 * the scale of its card. Other objects get a graph of a single clip through `Play`, which `Pulse`,
 * `Spin` and `PopIn` share.
 */
#include "content/ui/motion.h"

#include "engine/ui/canvas.h"

namespace content {
namespace {

using engine::Animator;
using engine::AnimatorGraph;
using engine::Clip;
using engine::Ease;
using engine::PropertyOf;
using engine::SceneObject;
using engine::ui::CanvasGroup;

constexpr float kFadeSeconds = .18f;
constexpr float kPopSeconds = .3f;
constexpr float kPulseSeconds = 1.2f;

}  // namespace

const engine::Property kAlphaProperty = PropertyOf<&CanvasGroup::alpha, &CanvasGroup::SetAlpha>();
const engine::Property kInteractableProperty =
    PropertyOf<&CanvasGroup::interactable, &CanvasGroup::SetInteractable>();
const engine::Property kBlocksPointerProperty =
    PropertyOf<&CanvasGroup::blocksPointer, &CanvasGroup::SetBlocksPointer>();

// The empty path stands for the animated object itself. The fade is over at .18 s, while the card
// goes on overshooting until .3 s.
Clip OpenClip(const std::string& card) {
  return Clip("Open")
      .Animate("", kAlphaProperty, {{0, 0.f}, {kFadeSeconds, 1.f, Ease::Out}})
      .Scale(card, {{0, .8f}, {kPopSeconds, 1.f, Ease::Overshoot}});
}

Clip CloseClip(engine::Action onClosed, const std::string& card) {
  return Clip("Close")
      .Animate("", kInteractableProperty, {{0, 0.f}})
      .Animate("", kAlphaProperty, {{0, 1.f}, {kFadeSeconds, 0.f, Ease::In}})
      .Scale(card, {{0, 1.f}, {kFadeSeconds, .88f, Ease::In}})
      .AtEnd(std::move(onClosed));
}

Animator& AnimateScreen(SceneObject& screen, Clip open, Clip close) {
  if (!screen.Get<CanvasGroup>()) screen.Add<CanvasGroup>();
  // Both names are read before the clips are moved into the graph, because the links still need
  // them.
  const engine::AnimatorId opening = open.name(), closing = close.name();
  AnimatorGraph graph;
  // Only the second link names a source state: "Open" is heeded during a closing too, but a
  // repeated "Close" does not start the closing again.
  graph.State(std::move(open))
      .State(std::move(close))
      .Link({.to = opening, .when = {engine::OnTrigger("Open")}})
      .Link({.from = {opening}, .to = closing, .when = {engine::OnTrigger("Close")}});
  return screen.Add<Animator>(graph, engine::TimeBase::Real);
}

Animator& AnimateScreen(SceneObject& screen, engine::Action onClosed) {
  return AnimateScreen(screen, OpenClip(), CloseClip(std::move(onClosed)));
}

Animator& Play(SceneObject& object, Clip clip) {
  return object.Add<Animator>(AnimatorGraph().State(std::move(clip)), engine::TimeBase::Real);
}

Clip PulseClip(const std::string& name, float amount) {
  // The last key equals the first, so the loop has no jump: an amount of .05 goes from 1 to 1.05
  // at .6 s and back to 1 at 1.2 s.
  return Clip(name).Scale("", {{0, 1.f}, {kPulseSeconds / 2, 1 + amount}, {kPulseSeconds, 1.f}}).Looping();
}

void Pulse(SceneObject& object, float amount) { Play(object, PulseClip("Pulse", amount)); }

void Spin(SceneObject& object, float secondsPerTurn) {
  Play(object, Clip("Spin").Turn("", {{0, 0.f}, {secondsPerTurn, {0, 0, -360}, Ease::Linear}}).Looping());
}

// A delay of .2 puts scale 0 at .2 s and full size at .5 s.
engine::Keyframes PopKeys(float delay) { return {{delay, 0.f}, {delay + kPopSeconds, 1.f, Ease::Overshoot}}; }

void PopIn(SceneObject& object, float delay) { Play(object, Clip("PopIn").Scale("", PopKeys(delay))); }

}  // namespace content

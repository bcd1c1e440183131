/*
 * Hides sudden changes behind a full-screen sheet of ink. One sheet belongs to the canvas and
 * lifts after a change; a closing panel gets its own, which comes down first.
 */
#include "content/screens/veil.h"

#include "content/ui/builders.h"

namespace content {
namespace {

using engine::Clip;
using engine::Ease;
using engine::SceneObject;

constexpr float kLowerSeconds = .2f;
constexpr float kLiftSeconds = .35f;

Panel Cloth(SceneObject& parent) {
  const Panel cloth = Panel(parent, "Veil", theme::kInk, 0).Bleeding();
  // The cloth is clear until a clip sets its alpha; Lift starts from 1.
  cloth.Add<ui::CanvasGroup>().SetAlpha(0);
  return cloth;
}

}  // namespace

Veil::Veil(SceneObject& canvas) : _object(Cloth(canvas).object()) {
  Play(*_object, Clip("Lift").Animate("", kAlphaProperty, {{0, 1.f}, {kLiftSeconds, 0.f, Ease::Out}}));
}

// Counts the children at the time of the call, so call it after the last sibling is added.
void Veil::BringToFront() const { _object->SetSiblingIndex(_object->parent()->childCount()); }

engine::Action Veil::LiftAfter(engine::Action change) const {
  return [veil = _object, change = std::move(change)] {
    // The change comes first, and Lift then starts again from full ink. Passed on as an
    // `onClosed`, the action picks up where a lowered panel veil ends.
    change();
    veil->Require<engine::Animator>().Play("Lift");
  };
}

Clip Veil::ClosingClip(SceneObject& panel, engine::Action onClosed) {
  // Add the panel's contents before this, or they will come after the cloth and lie over it.
  Cloth(panel);
  return Clip("Close")
      .Animate("", kInteractableProperty, {{0, 0.f}})
      .Animate("Veil", kAlphaProperty, {{0, 0.f}, {kLowerSeconds, 1.f, Ease::In}})
      .AtEnd(std::move(onClosed));
}

}  // namespace content

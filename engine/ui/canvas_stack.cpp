/*
 * Walks the canvases' object trees from the bottom up, handing each running visual its accumulated
 * placement, clip and alpha. Painting and hit testing share this walk, which keeps what is hit in
 * step with what is drawn. World texts are painted before the walk, so they lie beneath the
 * canvases.
 */
#include "engine/ui/canvas_stack.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/host/host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/visual.h"
#include "engine/ui/world_text.h"

namespace engine::ui {
namespace {

constexpr float kInvisible = 1 / 255.f;

Rect WindowRect() {
  const Vec2 size = CurrentHost().windowSize();
  return {0, 0, size.x, size.y};
}

void WalkTree(const SceneObject& object, Situation here, CanvasStack::Purpose purpose,
              const CanvasStack::Visitor& visit) {
  if (const auto* widget = object.Get<Widget>()) {
    // The placement is worked out within the parent's rectangle, so it must come before that
    // rectangle is replaced.
    here.toWindow = here.toWindow * widget->PlacementWithin(here.rect);
    here.rect = widget->RectWithin(here.rect);
  }
  if (const auto* group = object.Get<CanvasGroup>(); group && group->running()) {
    here.alpha *= group->alpha();
    here.blocksPointer = group->blocksPointer();
  }
  const bool painting = purpose == CanvasStack::Purpose::Painting;
  // Returning here skips the whole subtree, so a group further down can't bring back what one
  // above has faded out.
  if (here.toWindow.flat() || (painting ? here.alpha < kInvisible : !here.blocksPointer)) return;

  for (const auto& component : object.components()) {
    const auto* visual = dynamic_cast<const Visual*>(component.get());
    if (visual && visual->running()) visit(*visual, here);
  }
  // Narrows the clip for the children only, as the object's own visuals have already been visited
  // with the outer one.
  if (const auto* clipper = object.Get<Clipper>(); clipper && clipper->running())
    here.clip = Overlap(here.clip, here.toWindow.Around(here.rect));

  for (int i = 0; i < object.childCount(); ++i) {
    const SceneObject& child = object.Child(i);
    // A nested canvas has its own entry in `canvases`, so descending into it here would visit it
    // twice.
    if (child.active() && !child.Get<Canvas>()) WalkTree(child, here, purpose, visit);
  }
}

}  // namespace

CanvasStack::CanvasStack() {
  EventSystem::Current();
  Engine::Current().Every(Phase::Layout, [this] { Arrange(); });
  Engine::Current().Every(Phase::DrawWidgets, [this] { Paint(); });
}

void CanvasStack::Walk(Purpose purpose, const Visitor& visit) const {
  // Sorting a copy leaves the list in the order of enabling, which the stable sort needs to settle
  // equal orders.
  auto ordered = canvases;
  std::ranges::stable_sort(ordered, {}, &Canvas::order);
  const Situation root{Canvas::column(), Canvas::toWindow(), WindowRect()};
  for (const Canvas* canvas : ordered) WalkTree(canvas->object(), root, purpose, visit);
}

void CanvasStack::Arrange() {
  for (Layout* layout : layouts) layout->Arrange();
}

void CanvasStack::Paint() {
  _painter.Begin();
  for (const WorldText* text : worldTexts) text->Paint(_painter);
  Walk(Purpose::Painting, [this](const Visual& visual, const Situation& at) {
    const Rect bounds = at.toWindow.Around(at.rect);
    if (glm::any(glm::lessThan(bounds.max(), at.clip.min())) ||
        glm::any(glm::greaterThan(bounds.min(), at.clip.max())))
      return;
    _painter.Place(at.toWindow, at.alpha);
    _painter.Clip(at.clip);
    visual.Paint(_painter, at.rect);
  });
  _painter.End();
}

}  // namespace engine::ui

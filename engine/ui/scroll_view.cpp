/*
 * Moves a content widget in answer to drags and the wheel, and on each frame while no drag is
 * under way. Drags leave a velocity behind, which the frame update lets glide and decay. WayBack
 * ties these together: it is zero within the ends, and otherwise makes drags resist, the wheel
 * stop and the frame update spring back.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"

namespace engine::ui {
namespace {

// Rates of decay, a second.
constexpr float kFriction = 3;
constexpr float kSpring = 16;
/// How much of a drag beyond the ends the content follows.
constexpr float kGive = .3f;
constexpr float kWheelStep = 60;

}  // namespace

Rect ScrollView::contentRect() const {
  const Rect view = widget().rect();
  return _content->PlacementWithin(view).Around(_content->RectWithin(view));
}

// Scrolling is counted from the top left, while y grows upwards, hence the signs. With a view 100
// high and content of 300, the most is 200; scrolled by 230, the answer is -30 in y. Content
// smaller than the view has no excess and returns to the top left.
Vec2 ScrollView::WayBack() const {
  const Rect view = widget().rect(), content = contentRect();
  const Vec2 excess = glm::max(content.size() - view.size(), 0.f);
  const Vec2 scrolled(view.x - content.x, content.max().y - view.max().y);
  return (glm::clamp(scrolled, Vec2(0), excess) - scrolled) * Vec2(-1, 1);
}

void ScrollView::Move(Vec2 distance) {
  _content->SetPosition(_content->position() + distance * Vec2(_horizontal, _vertical));
}

void ScrollView::ScrollToStart() {
  const Rect view = widget().rect(), content = contentRect();
  _velocity = {};
  Move({view.x - content.x, view.max().y - content.max().y});
}

void ScrollView::OnDragBegan(Vec2 pressedAt) {
  _dragging = true;
  _velocity = {};
  _lastPointer = widget().toWindow().Undo(pressedAt);
}

void ScrollView::OnDragged(Vec2 pointer) {
  pointer = widget().toWindow().Undo(pointer);
  const Vec2 step = pointer - std::exchange(_lastPointer, pointer);
  const Vec2 back = WayBack();
  Move(step * Vec2(back.x == 0 ? 1 : kGive, back.y == 0 ? 1 : kGive));
  // Averaging with the last velocity evens out jerky steps. A frame without time would divide by
  // zero.
  if (Time::realDelta() > 0) _velocity = Lerp(_velocity, step / Time::realDelta(), .5f);
}

void ScrollView::OnWheel(Vec2 turn) {
  Move(-turn * kWheelStep);
  Move(WayBack());
}

void ScrollView::OnDisabled() {
  _dragging = false;
  _velocity = {};
}

void ScrollView::OnFrame() {
  if (_dragging || !_content) return;
  const float seconds = Time::realDelta();
  const Vec2 back = WayBack();
  for (int axis = 0; axis < 2; ++axis)
    _velocity[axis] *= std::exp(-seconds * (back[axis] == 0 ? kFriction : 2 * kSpring));
  // The exponential keeps the motion independent of the frame rate: a frame of 1/60 second covers
  // about 23% of the way back.
  Move(_velocity * seconds + back * (1 - std::exp(-seconds * kSpring)));
}

}  // namespace engine::ui

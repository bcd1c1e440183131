/*
 * Delays a page's click until its closing clip has played, and fades a canvas group along with
 * another object. `Leave` stores the click and starts the clip; `OnClosed` then carries the click
 * out.
 */
#include "content/screens/consent_motion.h"

#include "engine/animation/animator.h"
#include "engine/host/input.h"
#include "engine/ui/canvas.h"

namespace content {
namespace {

constexpr float kFadeSeconds = .18f;

bool PressedOutside(const engine::ui::Widget& widget) {
  return engine::Input::pointerPressed() && !widget.windowRect().Contains(engine::Input::pointerPosition());
}

}  // namespace

void PageExit::Leave(Click click) {
  // Only the first click counts until the page is enabled again.
  if (_click) return;
  _click = click;
  object().Require<engine::Animator>().SetTrigger("Close");
}

void PageExit::OnClosed() { std::invoke(_click, object().Require<Page>()); }

void PageExit::OnEnabled() {
  _click = nullptr;
  if (_patience > 0) StartTask(LeaveUnanswered());
}

engine::Task PageExit::LeaveUnanswered() {
  const auto& card = engine::ui::Widget::Of(*object().FindChild("Card"));
  const double deadline = engine::Time::realNow() + _patience;
  // Waits a frame before it looks, so that the press which opened the page does not dismiss it.
  do {
    co_await engine::NextFrame();
  } while (engine::Time::realNow() < deadline && !PressedOutside(card));
  Leave(&Page::SecondaryClick);
}

void FadeWith::OnFrame() {
  auto& group = object().Require<engine::ui::CanvasGroup>();
  const float step = engine::Time::realDelta() / kFadeSeconds;
  group.SetAlpha(engine::Clamp01(group.alpha() + (_leader->active() ? step : -step)));
}

}  // namespace content

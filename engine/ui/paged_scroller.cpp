/*
 * Keeps two positions: _page, the page decided on, and _scroll, where the pages stand now, in page
 * widths. A drag moves _scroll and its end may change _page; when no drag is under way,
 * OnAfterFrame draws _scroll towards the page. Show turns _scroll into positions, and OnAfterFrame
 * calls it during a drag too, which is how OnDragged takes effect on screen.
 */
#include "engine/ui/paged_scroller.h"

#include "engine/core/time.h"
#include "engine/ui/toggle.h"

namespace engine::ui {
namespace {

/// How fast the rest of the way decays, a second.
constexpr float kGlide = 14;
/// A swipe turns the page when, with this many seconds more at its speed, it has gone this far.
constexpr float kFollowThrough = .12f;
constexpr float kTurningDistance = .25f;
/// How much of a drag beyond the first or the last page the pages follow.
constexpr float kGive = .3f;
constexpr float kArrived = 5e-4f;

}  // namespace

int PagedScroller::pageCount() const { return _content ? _content->object().childCount() : 0; }

// The outer max gives 0 when there are no pages and the inner result is -1. _page itself may lie
// beyond the end once pages are removed.
int PagedScroller::currentPage() const { return std::max(std::min(_page, pageCount() - 1), 0); }

void PagedScroller::ChangePage(int page) {
  if (page < 0 || page >= pageCount()) return;
  const bool changed = page != std::exchange(_page, page);
  // Without frames there is no glide, so the position jumps at once.
  if (!running()) _scroll = static_cast<float>(page);
  Show();
  if (changed) OnPageChanged.Invoke(page);
}

float PagedScroller::PagesAt(Vec2 pointer) const {
  return widget().toWindow().Undo(pointer).x / std::max(widget().size().x, 1.f);
}

void PagedScroller::OnDragBegan(Vec2 pressedAt) {
  _dragging = true;
  _speed = 0;
  // Remembers which point of the strip was grabbed: at scroll 1, a press at .8 grabs 1.8, and
  // moving to .5 then asks for scroll 1.3.
  _grabbedAt = _scroll + PagesAt(pressedAt);
}

void PagedScroller::OnDragged(Vec2 pointer) {
  const float wanted = _grabbedAt - PagesAt(pointer);
  const float within = std::clamp(wanted, 0.f, static_cast<float>(std::max(pageCount() - 1, 0)));
  // Between the end pages both values agree and the strip follows fully. Pulled to -.5, it goes to
  // -.15.
  const float before = std::exchange(_scroll, Lerp(within, wanted, kGive));
  // Blending in 40% of the latest speed evens out jerky frames.
  if (Time::realDelta() > 0) _speed = Lerp(_speed, (_scroll - before) / Time::realDelta(), .4f);
}

void PagedScroller::OnDragEnded() {
  _dragging = false;
  // At .1 past the page with 1.5 pages a second, travel is .1 + .18 = .28, enough to turn. However
  // fast, a swipe turns one page.
  const float travel = _scroll + _speed * kFollowThrough - static_cast<float>(currentPage());
  if (std::abs(travel) > kTurningDistance) ChangePage(currentPage() + (travel > 0 ? 1 : -1));
}

// One comparison serves both axes: (1, 0) and (0, -1) go forward, (0, 1) goes back.
void PagedScroller::OnWheel(Vec2 turn) { ChangePage(currentPage() + (turn.x > turn.y ? 1 : -1)); }

void PagedScroller::OnEnabled() {
  _dragging = false;
  _scroll = static_cast<float>(currentPage());
  Show();
}

void PagedScroller::OnAfterFrame() {
  if (!_dragging) {
    const auto target = static_cast<float>(currentPage());
    // exp(-kGlide * t) is the share of the way still left after t seconds, so the glide takes as
    // long at any frame rate. It would not quite arrive, hence the snap below.
    _scroll = Lerp(target, _scroll, std::exp(-kGlide * Time::realDelta()));
    if (std::abs(_scroll - target) < kArrived) _scroll = target;
  }
  Show();
}

void PagedScroller::Show() {
  if (!_content) return;
  _content->SetPosition({-_scroll * widget().size().x, _content->position().y});
  for (int index = 0; index < pageCount(); ++index) {
    SceneObject& page = _content->object().Child(index);
    page.transform().SetLocalPosition({});
    // Page 2 spans anchors 2 to 3, one content width for each page, so it follows a resize.
    Widget::Of(page).SetAnchors(Vec2(index, 0), Vec2(index + 1, 1)).SetOffsets({}, {});
  }
  for (int index = 0; _pagination && index < _pagination->childCount(); ++index) {
    if (auto* dot = _pagination->Child(index).Get<Toggle>()) dot->SetOn(index == currentPage());
  }
}

}  // namespace engine::ui

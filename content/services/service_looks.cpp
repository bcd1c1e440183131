/*
 * Supplies the pieces that the service screens are put together from: a titled screen, cell
 * grounds, headings, badges, overlays and the tap response. The overlays are children of the cell
 * that they mark and carry their own badge, so showing or hiding the overlay's panel is enough.
 * None of the functions keeps state.
 */
#include "content/services/service_looks.h"

#include "content/ui/builders.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

constexpr float kRingWidth = 5;
constexpr float kBadgeSize = 30;
constexpr float kBadgeInset = 7;

}  // namespace

Box DeveloperScreen(SceneObject& root, const std::string& name, const std::string& title, float titleY) {
  const Box screen = Screen(root, name, Order::Race);
  Backdrop(screen, theme::kInk);
  Text::Literal(screen, "Title", title, theme::kTitle)
      .Sized(theme::kDeveloperTitleWidth, theme::kTitle)
      .At(ui::kTop, 0, titleY);
  return screen;
}

Panel CellGround(SceneObject& cell) { return Panel(cell, "Ground", theme::kRaised).FadingTo(theme::kPanel); }

Text ShelfHeading(SceneObject& parent, float width, float height) {
  return Text::Literal(parent, "Heading", {}, theme::kSmall)
      .Sized(width - 20, height)
      .At(ui::kTopLeft, 10, 0)
      .Aligned(ui::kLeftSide)
      .Spaced()
      .Colored(theme::kYellow);
}

Panel CornerBadge(SceneObject& parent, std::string name, Color ground, Vec2 corner) {
  // The offset points into the parent: a right corner gives {-7, -7} and a left one {7, -7}. The
  // second part is downward in either case, so a bottom corner would push the badge out.
  const Vec2 inward{corner.x > .5f ? -kBadgeInset : kBadgeInset, -kBadgeInset};
  return Panel(parent, std::move(name), ground, Panel::kRound)
      .Sized(kBadgeSize, kBadgeSize)
      .At(corner, inward.x, inward.y);
}

Panel SelectedLook(SceneObject& cell) {
  const Panel look = Panel(cell, "Selected", Color::Hex(0x7079e6)).FadingTo(theme::kRaised).Hidden();
  // The negative margin of 1 - 5 = -4 lets the ring reach 4 beyond the cell and overlap its edge
  // by 1, so no gap shows between them. The radius grows by the same 4 to keep the curves
  // parallel.
  Panel(look, "Ring", theme::kGreen, theme::kRadius + kRingWidth - 1)
      .Filling(1 - kRingWidth, 1 - kRingWidth)
      .Ring(kRingWidth);
  Icon(CornerBadge(look, "Check", theme::kGreen, ui::kTopRight), Symbol::Check, kBadgeSize * .58f);
  return look;
}

// Starts visible, unlike SelectedLook, so a cell looks locked until its cover is hidden.
Panel LockedLook(SceneObject& cell) {
  const Panel look(cell, "Locked", theme::kSunk.WithAlpha(.78f));
  Icon(CornerBadge(look, "Lock", theme::kInk, ui::kTopRight), Symbol::Lock, kBadgeSize * .58f, theme::kMuted);
  return look;
}

// Runs on real time, so the dip plays even while the game's time is slowed or stopped. The button
// is returned for callers to add their own action to the same click.
engine::ui::Button& AnswerTaps(SceneObject& object) {
  engine::AnimatorGraph moves;
  moves.State(engine::Clip("Rest"))
      .Triggered(engine::Clip("Tap").Scale("", {{0, .92f}, {.25f, 1.f, engine::Ease::Overshoot}}));
  auto& button = object.Add<ui::Button>();
  button.OnClick.Add(object.Add<engine::Animator>(moves, engine::TimeBase::Real),
                     &engine::Animator::SetTrigger, engine::AnimatorId("Tap"));
  return button;
}

}  // namespace content

/*
 * Builds a shop cell as a stack of layers, where a later one covers those before it. BuildCell
 * makes the grounds for the locked, unlocked and selected states, then the walking light, the
 * figure, the flat picture and the badge, and hands each to the SubShopItemUI on the root. One
 * button on the root sends a tap both to the dip animation and to the item's bridge.
 */
#include "content/shop/shop_cell.h"

#include "content/ui/builders.h"
#include "game/meta/shop/sub_shop_item_ui.h"

namespace content {
namespace {

using engine::Animator;
using engine::Clip;
using engine::Color;
using engine::Ease;
using engine::SceneObject;
using Velkor::Orvan::Shop::ShopItemUIButtonBridge;

constexpr float kRingWidth = 5;
constexpr float kBadgeSize = 30;
/// Larger than the cell, which shows the figure from the knees up.
constexpr float kFigureSize = 178;
constexpr float kPictureMargin = 16;
constexpr Color kLockedTint{.42f, .44f, .62f, 1};

// The ring is 5 wide and starts 4 outside its parent, so it overlaps the edge by one unit and
// leaves no seam. The corner radius grows by the same 4 to keep the curves parallel.
Panel Outline(SceneObject& parent, Color color) {
  return Panel(parent, "Ring", color, theme::kRadius + kRingWidth - 1)
      .Filling(1 - kRingWidth, 1 - kRingWidth)
      .Ring(kRingWidth);
}

Panel CornerBadge(SceneObject& parent, Symbol symbol, Color ground, Color ink) {
  const Panel badge =
      Panel(parent, "Badge", ground, Panel::kRound).Sized(kBadgeSize, kBadgeSize).At(ui::kTopRight, -7, -7);
  Icon(badge, symbol, kBadgeSize * .58f, ink);
  return badge;
}

Panel LockedLook(SceneObject& cell) {
  const Panel look(cell, "Locked", theme::kSunk);
  CornerBadge(look, Symbol::Lock, theme::kInk, theme::kMuted);
  return look;
}

Panel SelectedLook(SceneObject& cell) {
  const Panel look = Panel(cell, "Selected", Color::Hex(0x7079e6)).FadingTo(theme::kRaised);
  Outline(look, theme::kGreen);
  PopIn(CornerBadge(look, Symbol::Check, theme::kGreen, engine::kWhite));
  return look;
}

// Starts hidden, ring included, as the ring is its child. The cell gets it as
// randomUnlockAnimationIndicator.
Panel WalkLight(SceneObject& cell) {
  const Panel light = Panel(cell, "Light", Color::Hex(0xffe58a)).FadingTo(theme::kAmber).Hidden();
  Outline(light, engine::kWhite);
  return light;
}

Panel NewBadge(SceneObject& cell) {
  const Panel badge =
      Panel(cell, "New", theme::kCoral, Panel::kRound).Sized(54, 26).At(ui::kTopLeft, 4, -6).Hidden();
  Text(badge, "shop.new", 17).Filling(7, 0);
  Pulse(badge, .1f);
  return badge;
}

// In a grid cell 132 high, the figure of 178 starts 2 above the top, so the clipper cuts 44 off
// its foot. It does not block the pointer, so that it cannot keep taps from the cell's button.
ui::TextureImage& Figure(SceneObject& cell) {
  const Box window(cell, "Window");
  window.Add<ui::Clipper>();
  auto& figure =
      Box(window, "Figure").Sized(kFigureSize, kFigureSize).At(ui::kTop, 0, 2).Add<ui::TextureImage>();
  figure.SetBlocksPointer(false);
  return figure;
}

/// Every tap is answered with a dip, also one on a locked item.
void AnswerTaps(SceneObject& cell) {
  engine::AnimatorGraph moves;
  // The dip jumps to .92 and springs back to full size within a quarter of a second.
  moves.State(Clip("Rest")).Triggered(Clip("Tap").Scale("", {{0, .92f}, {.25f, 1.f, Ease::Overshoot}}));
  auto& button = cell.Add<ui::Button>();
  button.OnClick.Add(cell.Add<Animator>(moves, engine::TimeBase::Real), &Animator::SetTrigger,
                     engine::AnimatorId("Tap"));
  button.OnClick.Add(cell.Add<ShopItemUIButtonBridge>(), &ShopItemUIButtonBridge::OnClick);
}

// The order of these calls is the drawing order. The light must come after the three state grounds
// to show over them, and before the figure and the picture so as not to hide the item.
void BuildCell(SceneObject& root) {
  Box(root).Add<ui::Image>(engine::kClear);
  auto& cell = root.Add<game::SubShopItemUI>();
  cell.locked3DColor = kLockedTint;
  cell.LockedUIHolder = LockedLook(root).object();
  cell.UnlockedUIHolder = Panel(root, "Unlocked", theme::kRaised).FadingTo(theme::kPanel).object();
  cell.SelectedUIHolder = SelectedLook(root).object();
  cell.randomUnlockAnimationIndicator = WalkLight(root).object();
  cell.rawImageToDrawTexture = Figure(root);
  // A margin of 16 on each side leaves 120 by 100 of a 152 by 132 cell. The picture has no sprite
  // yet.
  const Panel picture = SpriteImage(root, "Picture", nullptr, {}).Filling(kPictureMargin, kPictureMargin);
  cell.previewImage = picture.image();
  cell.CellItemPreviewAnimator = picture.Add<Animator>();
  cell.notificationUIImage = NewBadge(root).object();
  AnswerTaps(root);
}

}  // namespace

engine::Template ShopCellTemplate() { return {"Cell", BuildCell}; }

}  // namespace content

/*
 * Builds the chest room's screen and hands its parts to a SubChestRoomUI, through which the room's
 * logic reaches them. The card holds the best prize at the top, the grid of chests in the middle,
 * and a footer that is shared by the keys and the buttons. An animator graph then switches between
 * these by triggers. Its clips find objects by path, such as "Card/Stage/Won", so the names given
 * to the boxes here must match the paths there.
 */
#include "content/chest_room/chest_room_screen.h"

#include "content/chest_room/chest_views.h"
#include "content/popups/spotlight.h"
#include "content/ui/builders.h"
#include "content/ui/world_cover.h"
#include "foundation/util/ui/adjust_grid_layout_cell_size.h"
#include "game/meta/ads/rewarded_button_lock.h"
#include "game/meta/chest_room/sub_chest_room_ui.h"
#include "kits/chest_room/chest_room_button_bridges.h"

namespace content {
namespace {

using engine::Clip;
using engine::Ease;
using engine::OnTrigger;
using game::SubChestRoomUI;
using Bridge = Velkor::Orvan::ChestRoom::ChestRoomUIButtonBridge;

constexpr float kStageHeight = 336;
constexpr float kTileGap = 13;
// Three tiles and the two gaps between them, which is 26 more than the tiles alone. The stage and
// the footers take the same width.
constexpr float kGridSize = 3 * kChestTileSize + 2 * kTileGap;
constexpr float kFooterHeight = 160;

void BuildStage(const Box& card, SubChestRoomUI& room) {
  // The stage starts 24 below the card's top and is 24 shorter than kStageHeight, so it ends at
  // 336, where the grid begins.
  const Box stage = Box(card, "Stage").Sized(kGridSize, kStageHeight - 24).At(ui::kTop, 0, -24);
  Spotlight(stage, 460, theme::kViolet);
  room.bestRewardUI = BestRewardView(stage, 300);

  const Panel stamp =
      Panel(stage, "Won", theme::kGreen, Panel::kRound).Sized(164, 50).At(ui::kBottomRight, 0, 26);
  const Box row = Row(stamp, "Row", 6);
  Icon(row, Symbol::Check, 28);
  Text(row, "chest_room.won");
  // The stamp starts hidden, and the graph's "showCheckmark" clip turns it on.
  stamp.Hidden().object().transform().SetLocalRotation(engine::FromEuler({0, 0, 7}));
  PopIn(stamp);
}

void BuildGrid(const Box& card, SubChestRoomUI& room) {
  const Box holder = Box(card, "Chests").Sized(kGridSize, kGridSize).At(ui::kTop, 0, -kStageHeight);
  auto& grid = holder.Add<ui::GridLayout>();
  grid._cellSize = engine::Vec2(kChestTileSize);
  grid._spacing = engine::Vec2(kTileGap);
  // The column count is fixed to match kGridSize, which has room for three tiles in a row.
  grid._constraint = ui::GridLayout::Constraint::FixedColumnCount;
  grid._constraintCount = 3;
  room.ChestsHolder = holder;
  room.adjustGrid = holder.Add<Velkor::Tools::UI::AdjustGridLayoutCellSize>();
  room.chestUITemplate = ChestTemplate();
}

// Both footers get the same size and place, so they lie on top of each other and rely on the graph
// to show one at a time. The canvas group gives the footer the opacity that the "NoKeys" clip
// fades.
Box Footer(const Box& card, std::string name) {
  const Box footer = Box(card, std::move(name)).Sized(kGridSize, kFooterHeight).At(ui::kBottom);
  footer.Add<ui::CanvasGroup>();
  return footer;
}

void BuildKeyBar(const Box& card, SubChestRoomUI& room, int nbKeys) {
  const Box bar = Footer(card, "KeyBar");
  const Box keys = Row(bar, "Keys", 14).Sized(kGridSize, 80).At(ui::kTop, 0, -18);
  // The text starts empty because its wording needs the number of keys, which SetKey passes along
  // with the key.
  Text::Literal(bar, "Hint", "")
      .Colored(theme::kMuted)
      .Below(keys, 8)
      .label()
      .SetKey("chest_room.pick", nbKeys);
  room.KeysHolder = keys;
  room.keyUITemplate = ChestKeyTemplate();
}

void BuildButtons(const Box& card, SubChestRoomUI& room) {
  // The bridge sits on the room's own object and receives the clicks of all three buttons.
  auto& bridge = room.object().Add<Bridge>();
  const Box buttons = Footer(card, "Buttons").Hidden();

  // The kit shows the holder when it has a refill to offer, and the button hides itself when no ad is ready.
  const Box offer(buttons, "Offer");
  const Button refill = Button(offer, "chest_room.more_keys", Tone::Ad)
                            .WithIcon(Symbol::Ad)
                            .At(ui::kTop, 0, -14)
                            .OnClick(bridge, &Bridge::WatchRewarded);
  refill.AddIcon(Symbol::Key, 46);
  room.moreKeysText = refill.AddText("MoreKeys").label();
  room._rewardedGetKey = offer.Add<ui::CanvasGroup>();
  refill.Add<game::RewardedGetKeyButtonLock>();
  Pulse(refill, .04f);

  // The room gets the holder rather than the button itself, so that its showing and hiding stays
  // apart from the button's own.
  room.rewardedButton = offer;
  room.noThanksButton = Button(buttons, "chest_room.no_thanks", Tone::Quiet)
                            .Sized(260, 52)
                            .WithTextSize(theme::kBody)
                            .At(ui::kBottom, 0, 6)
                            .OnClick(bridge, &Bridge::Close);
  room.closeButton =
      Button(buttons, "chest_room.leave", Tone::Go).At(ui::kCentre).OnClick(bridge, &Bridge::Close2);
}

engine::AnimatorGraph RoomGraph(SubChestRoomUI& room) {
  // The buttons and the stamp wait for the chest that was just tapped to show its reward.
  constexpr float kAfterReveal = .8f;
  // The active property is on or off, so the step holds 0 until 0.8 seconds and then jumps to 1
  // with nothing in between.
  const engine::Keyframes appears = {{0, 0.f}, {kAfterReveal, 1.f, Ease::Step}};

  engine::AnimatorGraph graph;
  // The first layer opens and closes the whole screen. Closing is given a callback that
  // deactivates the room's object.
  graph.State(OpenClip())
      .State(CloseClip(engine::Callback(room, &SubChestRoomUI::DeactivateGameObject)))
      .Link({.to = "Open", .when = {OnTrigger("Open")}})
      .Link({.from = {"Open"}, .to = "Close", .when = {OnTrigger("Close")}});
  // The footer has a layer of its own, so its clips can run beside the opening and the stamp. On
  // "NoKeys" the key bar stays solid until 0.6 seconds and is gone at 0.8, just as the buttons
  // appear and pop. "NewKeys" turns the buttons off at once and pops the key bar.
  graph.NewLayer()
      .Triggered(Clip("NewKeys")
                     .Animate("Card/Buttons", engine::kActiveProperty, {{0, 0.f}})
                     .Scale("Card/KeyBar", PopKeys(0)))
      .Triggered(Clip("NoKeys")
                     .Animate("Card/KeyBar", kAlphaProperty, {{kAfterReveal - .2f, 1.f}, {kAfterReveal, 0.f}})
                     .Animate("Card/Buttons", engine::kActiveProperty, appears)
                     .Scale("Card/Buttons", PopKeys(kAfterReveal)));
  // "NotWon" is this layer's first state and keeps the stamp off until the trigger comes.
  graph.NewLayer()
      .State(Clip("NotWon").Animate("Card/Stage/Won", engine::kActiveProperty, {{0, 0.f}}))
      .Triggered(Clip("showCheckmark").Animate("Card/Stage/Won", engine::kActiveProperty, appears));
  return graph;
}

}  // namespace

SubChestRoomUI& BuildChestRoomScreen(engine::SceneObject& parent, int nbKeys) {
  const Box screen = Screen(parent, "ChestRoomScreen", Order::ChestRoom).Hidden();
  auto& room = screen.Add<SubChestRoomUI>();
  screen.Add<WorldCover>();
  Backdrop(screen, engine::Color::Hex(0x2a2170)).FadingTo(theme::kInk.Shaded(.85f));

  // The card has the canvas's design size, and the parts inside are placed from its edges, so the
  // fixed heights above add up whatever the window's shape.
  const Box card = Box(screen, "Card").Sized(ui::Canvas::kDesignSize.x, ui::Canvas::kDesignSize.y);
  BuildStage(card, room);
  BuildGrid(card, room);
  BuildKeyBar(card, room, nbKeys);
  BuildButtons(card, room);
  Text(screen, "chest_room.best_prize", 28)
      .Colored(theme::kYellow)
      .Shadowed()
      .Aligned(ui::kLeftSide)
      .Sized(190, 46)
      .At(ui::kTopLeft, theme::kMargin + 4, -theme::kMargin - 4);

  // The animator goes on the screen itself, because the clips' paths start at its child "Card".
  room.animator = screen.Add<engine::Animator>(RoomGraph(room), engine::TimeBase::Real);
  return room;
}

}  // namespace content

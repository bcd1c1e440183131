/*
 * Builds the chest tiles, the keys and the best-reward view, and the clips that open a chest. The
 * clips reach the parts by name, such as "Chest/Lid" or "Spark3", so a name given while building
 * and the same name in a clip have to change together. One animator graph is made with the chest
 * template and shared by the tiles built from it. A tile starts with its rewards faded out; an
 * opening bursts the chest, then fades in one reward layer and the ground that belongs to it.
 */
#include "content/chest_room/chest_views.h"

#include "content/chest_room/chest_pictures.h"
#include "content/ui/builders.h"
#include "game/meta/chest_room/sub_chest_room_ui.h"
#include "kits/chest_room/chest_room_button_bridges.h"

namespace content {
namespace {

using engine::AnimatorGraph;
using engine::Clip;
using engine::Ease;
using engine::kActiveProperty;
using engine::OnTrigger;
using engine::SceneObject;
using engine::Vec2;
using Velkor::Orvan::ChestRoom::ChestRoomItemButtonBridge;
using Velkor::Orvan::ChestRoom::ChestRoomItemUI;

// The clips and the tile both loop over this number. ThrowSparks divides by one less, so it has to
// stay above 1.
constexpr int kSparks = 7;
// The moments of an opening, in seconds.
constexpr float kBurst = .3f;
constexpr float kReveal = .55f;
constexpr float kSettled = 1;

// The parts that a clip fades through kAlphaProperty each have such a group; the chest gets its
// own, at full alpha, in BuildChest.
ui::CanvasGroup& FadedOut(const Element& element) {
  auto& group = element.Add<ui::CanvasGroup>();
  group.SetAlpha(0);
  return group;
}

/// The layers "Coins" and "Item", each with a place for a picture and one for a render.
void AddRewardLayers(ChestRoomItemUI& view, float size) {
  const auto picture = [](const Box& holder, const char* name, float side) -> ui::Image& {
    return SpriteImage(holder, name, nullptr, Vec2(side)).Hidden().image();
  };
  const auto render = [](const Box& holder) -> ui::TextureImage& {
    auto& image = Box(holder, "Render").Hidden().Add<ui::TextureImage>();
    image.SetBlocksPointer(false);
    return image;
  };

  // A layer stays unseen until its holder is faded in, and its picture or render also has to be
  // switched on, since both start hidden. For a size of 144 the heap is about 84 wide and sits 20
  // above the centre, with the amount 40 below it.
  const Box coins(view.object(), "Coins");
  const Box heap = Box(coins, "Heap").Sized(size * .58f, size * .58f).At(ui::kCentre, 0, size * .14f);
  view.coinsHolder = FadedOut(coins);
  view.coinsImage = picture(heap, "Picture", size * .58f);
  view.coinsTexture3D = render(heap);
  const Box amount = Row(coins, "Amount", 0).Sized(size, size * .26f).At(ui::kCentre, 0, -size * .28f);
  Text::Literal(amount, "Plus", "+", size * .24f).Shadowed();
  view.nbText = Text::Literal(amount, "Number", "", size * .24f).Shadowed().label();

  const Box item = Box(view.object(), "Item").Sized(size, size);
  view.itemHolder = FadedOut(item);
  view.image = picture(item, "Picture", size * .7f);
  view.texture3DFrame = picture(item, "ShopPicture", size * .7f);
  view.texture3D = render(item);
}

std::string SparkName(int index) { return fmt::format("Spark{}", index); }

// The hop is over after 0.55 s and the chest rests until 2.7 s. Each track ends in the pose it
// began with, so the loop has no jump.
Clip Fidget() {
  return Clip("idle")
      .Move("Chest", {{.08f, 0.f}, {.24f, {0, 9}, Ease::Out}, {.4f, 0.f, Ease::In}})
      .Scale("Chest", {{0, 1.f},
                       {.08f, {1.06f, .92f, 1}},
                       {.22f, {.97f, 1.04f, 1}},
                       {.42f, {1.05f, .94f, 1}},
                       {.55f, 1.f}})
      .Move("Chest/Lid", {{.14f, 0.f}, {.3f, {0, 4}, Ease::Out}, {.44f, 0.f, Ease::In}})
      .Lasting(2.7f)
      .Looping();
}

void ShakeAndBurst(Clip& clip) {
  engine::Keyframes shakes{{0, 0.f}};
  // Five tilts to alternate sides, each wider than the one before: 6.5 degrees at 0.05 s, -8 at
  // 0.1 s, up to 12.5 at 0.25 s. The key after the loop brings the chest upright for the burst.
  for (int i = 1; i <= 5; ++i)
    shakes.push_back({kBurst * i / 6, {0, 0, (i % 2 ? 1.f : -1.f) * (5 + 1.5f * i)}});
  shakes.push_back({kBurst, 0.f});
  clip.Turn("Chest", shakes)
      .Scale("Chest", {{0, 1.f},
                       {kBurst, {1.12f, .86f, 1}},
                       {kBurst + .1f, {1.05f, 1.18f, 1}, Ease::Out},
                       {kReveal, 1.05f},
                       {kReveal + .15f, .5f, Ease::In}})
      .Animate("Chest", kAlphaProperty, {{kReveal, 1.f}, {kReveal + .15f, 0.f}})
      .Animate("Chest/Lid", kActiveProperty, {{0, 1.f}, {kBurst, 0.f, Ease::Step}})
      .Animate("Chest/OpenLid", kActiveProperty, {{0, 0.f}, {kBurst, 1.f, Ease::Step}})
      .Animate("Flash", kActiveProperty, {{0, 0.f}, {kBurst, 1.f, Ease::Step}, {kSettled, 0.f, Ease::Step}})
      .Scale("Flash", {{kBurst, .3f}, {kReveal, 1.f, Ease::Out}, {kSettled, .1f, Ease::In}})
      .Turn("Flash", {{kBurst, 0.f}, {kSettled, {0, 0, -50}, Ease::Linear}});
}

void ThrowSparks(Clip& clip) {
  for (int i = 0; i < kSparks; ++i) {
    // Runs evenly from -1 for the first spark to 1 for the last, so the sparks fan out to both
    // sides.
    const float side = 2.f * i / (kSparks - 1) - 1;
    // The arc is highest in the middle, and odd sparks fly 22 lower. Spark 0 peaks at (-44, 64)
    // and falls to (-64, 14); spark 3 has side 0 and peaks at (0, 82).
    const Vec2 top(side * 44, 104 - 40 * side * side - 22 * (i % 2));
    const Vec2 end(side * 64, top.y - 50);
    const std::string spark = SparkName(i);
    clip.Animate(spark, kActiveProperty, {{0, 0.f}, {kBurst, 1.f, Ease::Step}, {kSettled, 0.f, Ease::Step}})
        .Move(spark, {{kBurst, 0.f}, {kReveal + .1f, top, Ease::Out}, {kSettled, end, Ease::In}})
        .Scale(spark, {{kBurst, .4f}, {kReveal, 1.f}, {kSettled, 0.f, Ease::In}});
  }
}

/// Ends with the layer `reward` shown on its own tile.
Clip Opening(const char* name, const std::string& reward) {
  // The reward names a layer and, with "Tile" added, the ground behind it: "Coins" fades in both
  // Coins and CoinsTile. The ground changes between burst and reveal; the layer follows while the
  // chest fades away.
  Clip clip(name);
  ShakeAndBurst(clip);
  ThrowSparks(clip);
  return clip.Animate(reward + "Tile", kAlphaProperty, {{kBurst, 0.f}, {kReveal, 1.f}})
      .Animate(reward, kAlphaProperty, {{kReveal, 0.f}, {kReveal + .1f, 1.f}})
      .Scale(reward, PopKeys(kReveal));
}

engine::SharedAnimatorGraph ChestGraph() {
  // A tile rests in "Still" until the trigger "idle" sets it fidgeting. No link leads out of the
  // two openings, so an opened chest does not go back to fidgeting by itself.
  AnimatorGraph graph;
  graph.State(Clip("Still"))
      .State(Fidget())
      .Triggered(Opening("openChestCoins", "Coins"))
      .Triggered(Opening("openChestItem", "Item"))
      .Link({.from = {"Still"}, .to = "idle", .when = {OnTrigger("idle")}});
  return std::make_shared<const AnimatorGraph>(std::move(graph));
}

void AddTiles(SceneObject& root) {
  Panel(root, "Lip", theme::kInk.Shaded(.7f)).Filling().widget().SetPosition({0, -5});
  Panel(root, "Tile", theme::kRaised).FadingTo(theme::kPanel).Solid();
  FadedOut(Panel(root, "CoinsTile", theme::kSunk));
  const Panel prizeTile =
      Panel(root, "ItemTile", engine::Color::Hex(0xb58cff)).FadingTo(engine::Color::Hex(0x6a3fe0));
  // The rim is a child of the prize's ground, so it fades together with it.
  Panel(prizeTile, "Rim", theme::kYellow).Ring(4);
  FadedOut(prizeTile);
}

void BuildChest(SceneObject& root, const engine::SharedAnimatorGraph& graph) {
  AddTiles(Box(root).Sized(kChestTileSize, kChestTileSize));
  Icon(root, Symbol::Rays, kChestTileSize * 1.5f, engine::Color::Hex(0xfff0a0)).Named("Flash").Hidden();

  auto& view = root.Add<game::SubChestRoomItemUI>();
  const Box chest(root, "Chest");
  const Vec2 size(kChestTileSize * .88f);
  view.chestHolder = chest.Add<ui::CanvasGroup>();
  // The open lid is hidden and the closed one shown, as in the first keys of an opening; the clip
  // swaps them in one step at the burst.
  SpriteImage(chest, "OpenLid", ChestOpenLidPicture(), size).Hidden();
  SpriteImage(chest, "Body", ChestBodyPicture(), size).Solid();
  SpriteImage(chest, "Lid", ChestLidPicture(), size);
  AddRewardLayers(view, kChestTileSize);
  // Even numbers are coins and odd ones stars, which makes four coins and three stars.
  for (int i = 0; i < kSparks; ++i) {
    const Panel spark = i % 2 ? Icon(root, Symbol::Star, 26, theme::kYellow) : Icon(root, Symbol::Coin, 28);
    spark.Named(SparkName(i)).Hidden();
  }

  view.animator = root.Add<engine::Animator>(graph);
  view.animator->timeBase = engine::TimeBase::Real;
  root.Add<ui::Button>().OnClick.Add(root.Add<ChestRoomItemButtonBridge>(),
                                     &ChestRoomItemButtonBridge::OnClick);
}

void BuildKey(SceneObject& root) {
  constexpr float kSize = 76;
  Box(root).Sized(kSize, kSize);
  Icon(root, Symbol::KeyOutline, kSize, theme::kRaised);
  const Panel key = Icon(root, Symbol::Key, kSize).Named("Key");
  PopIn(key);
  auto& toggle = root.Add<ui::Toggle>();
  // The toggle is there for display and takes no taps. Its mark is the filled key alone, so the
  // outline stays whether the toggle is on or off.
  toggle.SetInteractable(false);
  toggle.SetMark(key);
}

}  // namespace

engine::Template ChestTemplate() {
  return {"ChestTile", [graph = ChestGraph()](SceneObject& root) { BuildChest(root, graph); }};
}

engine::Template ChestKeyTemplate() { return {"KeySlot", BuildKey}; }

ChestRoomItemUI& BestRewardView(SceneObject& parent, float size) {
  const Box box = Box(parent, "BestReward").Sized(size, size);
  auto& view = box.Add<game::SubChestRoomItemUI>();
  view.isBestRewardUI = true;
  // An empty holder, so that the view has this field set as it is on a tile. No animator or button
  // is added here.
  view.chestHolder = box.object().AddChild("Chest").Add<ui::CanvasGroup>();
  AddRewardLayers(view, size);
  return view;
}

}  // namespace content

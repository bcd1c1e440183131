#include "content/shop/shop_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "content/runner/wardrobe.h"
#include "content/shop/item_table.h"
#include "content/shop/shop_category_view.h"
#include "content/shop/shop_cell.h"
#include "content/shop/shop_pages.h"
#include "content/ui/builders.h"
#include "content/ui/world_cover.h"
#include "engine/core/engine.h"
#include "engine/core/memory.h"
#include "engine/core/time.h"
#include "engine/host/host.h"
#include "engine/render/mesh.h"
#include "engine/render/software_drawing.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "game/flow/game_controller.h"
#include "game/meta/preview/shop_preview_manager.h"
#include "game/meta/preview/skin_preview.h"
#include "game/meta/shop/sub_shop_controller.h"
#include "kits/shop/render/shop_renderer_controller.h"
#include "kits/shop/screen/shop_view_canvas_referencer.h"
#include "kits/shop/unlock/unlock_random_item_button.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using game::ShopPreviewManager;
using game::SubShopController;
using Velkor::Orvan::Shop::ShopCategory;
using Velkor::Orvan::Shop::ShopViewCanvasReferencer;
using Velkor::Orvan::Shop::UnlockRandomItemButton;
using Velkor::Tools::UI::CameraSettings;
using Velkor::Tools::UI::Renderer3DController;

/// Where the stage begins, as a share of the screen's height: the kit gives the categories what lies below.
constexpr float kStageBottom = .68f;
constexpr float kPreviewSize = 310;

ShopCategory Category(std::string_view name, std::shared_ptr<engine::Sprite> logo,
                      const engine::Template& dailyBanner) {
  ShopCategory category(name);
  category.scrollViewTemplate = ShopCategoryViewTemplate();
  category.pages = ShopPages(category.name, dailyBanner);
  category.toggleButtonSprite = std::move(logo);
  return category;
}

void AddLargePreview(SceneObject& stage, ShopPreviewManager& manager) {
  const Box spot = Box(stage, "Spot").Sized(kPreviewSize, kPreviewSize);
  Spin(Icon(spot, Symbol::Rays, 440, engine::kWhite.WithAlpha(.16f)), 40);
  Icon(spot, Symbol::Glow, 380, Color::Hex(0xb9c4ff, .7f));
  Icon(spot, Symbol::Glow, 190, theme::kInk.WithAlpha(.75f))
      .At(ui::kBottom, 0, -70)
      .object()
      .transform()
      .SetLocalScale({1, .2f, 1});

  manager.rawImg = Box(spot, "Preview").Add<ui::TextureImage>();
  manager.previewTemplate = {"Shop preview", [](SceneObject& root) { root.Add<game::SkinPreview>(); }};
  manager.previewCameraSettings =
      std::make_shared<CameraSettings>(CameraSettings{.offset = {0, 1.2f, -6.6f},
                                                      .rotation = {6, 0, 0},
                                                      .Item3DRotation = {0, 190, 0},
                                                      .nearClipPlane = 2,
                                                      .farClipPlane = 12,
                                                      .fieldOfView = 22});
}

/// A small heading over a larger line, in one of the stage's bottom corners.
std::pair<Text, Text> Caption(SceneObject& stage, const std::string& name, engine::Vec2 corner) {
  constexpr float kWidth = 160;
  const engine::Vec2 side{corner.x, .5f};
  const Box box =
      Box(stage, name).Sized(kWidth, 64).At(corner, (1 - 2 * corner.x) * (theme::kMargin + 6), theme::kGap);
  return {Text::Literal(box, "Heading", {}, 17)
              .Sized(kWidth, 24)
              .At(ui::kTop)
              .Aligned(side)
              .Spaced()
              .Colored(Color::Hex(0xd3d7ff)),
          Text::Literal(box, "Line", {}, theme::kLarge)
              .Sized(kWidth, 40)
              .At(ui::kBottom)
              .Aligned(side)
              .Shadowed()};
}

ShopViewCanvasReferencer& BuildScreen(SceneObject& parent, SubShopController& shop) {
  const Box screen = Screen(parent, "ShopScreen", Order::Shop).Hidden();
  auto& canvas = screen.Add<ShopViewCanvasReferencer>();
  canvas.shopItemUi = ShopCellTemplate();
  canvas.animator =
      AnimateScreen(screen, OpenClip("Stage/Spot"),
                    CloseClip(engine::Callback(canvas, &ShopViewCanvasReferencer::CloseShop), "Stage/Spot"));
  screen.Add<WorldCover>();

  const Panel sky = Backdrop(screen, Color::Hex(0x4036b8)).FadingTo(Color::Hex(0x6a72ec));
  sky.widget().SetAnchors({0, kStageBottom}, {1, 1}).SetOffsetMin({0, -kShopTabHeight - 1});
  const Box stage(screen, "Stage");
  stage.widget().SetAnchors({0, kStageBottom}, {1, 1});
  shop.previewManager = screen.Add<ShopPreviewManager>();
  AddLargePreview(stage, *shop.previewManager);

  const auto [rarity, name] = Caption(stage, "Item", ui::kBottomLeft);
  canvas.SelectedItemNameDescription = rarity.label();
  canvas.SelectedItemNameText = name.label();
  const auto [heading, count] = Caption(stage, "Collected", ui::kBottomRight);
  heading.label().SetKey("shop.collected");
  canvas.NbItemsUnlockedText = count.label();

  Button::OfIcon(stage, "Back", Symbol::Back)
      .At(ui::kTopLeft, theme::kMargin, -theme::kMargin)
      .OnClick(shop, &SubShopController::CloseShop);
  return canvas;
}

/// A software renderer has time for three cells a frame beside the large preview, so there they take turns.
void PaceCells(SubShopController& shop) {
  constexpr int kTurns = 3;
  shop.renderer3D().nbDispatch = engine::DrawsInSoftware() ? kTurns : 1;
}

/// The pictures that show when the screen opens on its active category, each once.
std::vector<std::shared_ptr<engine::Texture>> PicturesOf(const SceneObject& screen) {
  std::vector<std::shared_ptr<engine::Texture>> pictures;
  for (const auto& image : screen.GetAllInChildren<ui::Image>()) {
    const auto& sprite = image->sprite();
    if (sprite && sprite->texture && std::ranges::count(pictures, sprite->texture) == 0)
      pictures.push_back(sprite->texture);
  }
  return pictures;
}

/// Painting a figure's face, modelling its body and sending them to the card were half of what the shop's
/// first frame cost, and sending the pictures of its screen much of what was left (painting them too, where
/// the screen was built while the run did not draw). So outside a race, before anyone opens the shop, the
/// figures are prepared one a frame, and then the pictures that the menu has not sent already. A race, whose
/// frames have no time to spare, holds it up; a run that does not draw never paints them. As a race is
/// launched, the figures that nobody in it wears are let go, since they would only weigh on it, and so are
/// the painted pictures that the menu has not shown, as those of the shop and the chest room. From its
/// finish, as the slow motion plays, they are all prepared again: the bots of the next course, dressed at
/// random as the menu comes back, then find most of their faces and tags painted. A second into the race,
/// the meshes that it has not drawn go too, as those of the courses before, and are modelled again if a
/// course is made of them again.
class ShopPreparer final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<SceneObject> screen;

 private:
  void OnFrame() override {
    const game::GameController* game = game::GameController::Instance();
    if (game && (game->IsLaunching() || game->IsInGame())) {
      if (!_racing) LetGoAsARaceBegins();
      _racing = true;
      if (game->IsInGame() && !_raceBegan) _raceBegan = {engine::Time::frame(), engine::Time::realNow()};
      if (_raceBegan && _raceBegan->first > 0 && engine::Time::realNow() - _raceBegan->second >= 1) {
        // The menu's pictures stay: painting them again would fall on its first frame.
        if (engine::Mesh::LetGoOfThoseNotDrawnSince(_raceBegan->first)) engine::GiveBackFreeMemory();
        _raceBegan->first = 0;
      }
      return;
    }
    _racing = false;
    _raceBegan.reset();
    if (!engine::Engine::Current().host().drawing()) return;
    while (!_ids.empty()) {
      const bool sent = PrepareSkin(_ids.back());
      _ids.pop_back();
      if (sent) return;
    }
    if (engine::Texture::PrepareOneLetGo()) return;
    // Listed late, so that the cells have the looks of their items' latest states.
    if (!_pictures) _pictures = PicturesOf(*screen);
    while (!_pictures->empty()) {
      const bool sent = _pictures->back()->Prepare();
      _pictures->pop_back();
      if (sent) return;
    }
  }

  /// The figures: also those that the shop or the chest room sent for a figure that has gone since. The
  /// pictures: those that the last second of the menu did not show, as the race shows what the menu did.
  void LetGoAsARaceBegins() {
    bool went = false;
    for (std::string_view id : SkinIds()) went |= LetGoOfSkin(id);
    const std::uint64_t now = engine::Time::frame();
    const auto lastSecond =
        static_cast<std::uint64_t>(std::lround(1 / std::max(engine::Time::realDelta(), 1e-3f)));
    went |= engine::Texture::LetGoOfThoseNotDrawnSince(now > lastSecond ? now - lastSecond : 0);
    if (went) engine::GiveBackFreeMemory();
    _ids = Queue();
  }

  // From the back, so the first page's figures come first.
  static std::vector<std::string_view> Queue() {
    std::vector<std::string_view> ids = SkinIds();
    std::ranges::reverse(ids);
    return ids;
  }

  std::vector<std::string_view> _ids = Queue();
  std::optional<std::vector<std::shared_ptr<engine::Texture>>> _pictures;
  bool _racing = false;
  /// The frame and the time at which the race got under way, the frame until what it has not shown is let go.
  std::optional<std::pair<std::uint64_t, double>> _raceBegan;
};

void Wire(SubShopController& shop) {
  const auto updateOffers = [screen =
                                 engine::Ref(shop.shopViewCanvas->object())](const auto& /*itemOrPage*/) {
    for (const auto& offer : screen->GetAllInChildren<UnlockRandomItemButton>()) {
      if (offer->running()) offer->UpdateButtonState();
    }
  };
  shop.OnOpenShop.Add([shop = engine::Ref(shop)] { PaceCells(*shop); });
  shop.OnItemUnlocked.Add(updateOffers);
  shop.OnShopPageChange.Add(updateOffers);
  shop.OnItemSelected.Add(shop.previewManager, &ShopPreviewManager::OnItemSelected);
}

}  // namespace

SubShopController& BuildShop(SceneObject& parent, const engine::Template& dailyBanner) {
  engine::Layers::SetName(Renderer3DController::rendererLayer(),
                          std::string(Renderer3DController::kLayerName));

  // A level down, since a singleton at the top of its scene would outlive the scene and its own screen.
  SceneObject& root = parent.AddChild("Shop");
  auto& shop = root.AddChild("ShopController").Add<SubShopController>();
  shop.items = ReadShopItems(engine::DataValue::Load("shop/items.json"));
  shop.categories = {Category(game::kSkins, IconSprite(Symbol::Shirt), dailyBanner),
                     Category(game::kTrails, TrailPicture(TrailIds().front()), dailyBanner),
                     Category(game::kTags, IconSprite(Symbol::Star), dailyBanner)};
  shop.MultiPages = shop.useCategories = true;
  shop.categoryScrollviewOffset = kShopTabHeight;
  shop.shopViewCanvas = BuildScreen(root, shop);
  Wire(shop);
  root.Add<ShopPreparer>().screen = shop.shopViewCanvas->object();
  return shop;
}

}  // namespace content

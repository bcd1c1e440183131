/*
 * Builds a small scene for trying the pop-up kit against a shop of two items. The builders for
 * cells, pages and pop-ups are passed on as templates, so they are only handed over here and not
 * run while the scene is put together. A click in the demo screen goes to the example object or to
 * the shop's controller, while one inside a pop-up goes through a bridge on that pop-up's own
 * root. Elements that others are placed against are made first.
 */
#include "content/popups/popups.h"
#include "content/scenes/demo_scenes.h"
#include "content/scenes/demo_screen.h"
#include "game/tools/demos/popup_example.h"
#include "kits/popups/popup_button_bridges.h"
#include "kits/popups/popup_new_skin.h"
#include "kits/popups/popup_no_ads.h"
#include "kits/popups/popups_controller.h"
#include "kits/shop/screen/category_scroll_view_manager.h"
#include "kits/shop/screen/shop_item_ui.h"
#include "kits/shop/screen/shop_view_canvas_referencer.h"
#include "kits/shop/shop_controller.h"

namespace content {
namespace {

using engine::SceneObject;
using namespace Velkor::Orvan;

const engine::Vec2 kCellSize{150, 150};
constexpr float kPictureSize = 230;

// Each part is handed to `ShopItemUI` through a field, and the button added last reports its
// clicks to that same component. The locked, unlocked and selected looks are separate children, so
// that each can be switched as a whole.
void BuildCell(SceneObject& root) {
  Box(root).Add<ui::Image>(engine::kClear);
  auto& cell = root.Add<Shop::ShopItemUI>();
  const Panel locked(root, "Locked", theme::kSunk);
  Icon(Panel(locked, "Badge", theme::kInk, Panel::kRound).Sized(30, 30).At(ui::kTopRight, -7, -7),
       Symbol::Lock, 18, theme::kMuted);
  cell.LockedUIHolder = locked.object();
  cell.UnlockedUIHolder = Panel(root, "Unlocked", theme::kRaised).FadingTo(theme::kPanel).object();
  const Panel selected = Panel(root, "Selected", theme::kRaised).FadingTo(theme::kPanel);
  // The negative insets push the ring 4 units past each edge, to 158 across for a cell of 150. The
  // radius grows by the same 4 to keep the corners parallel.
  Panel(selected, "Ring", theme::kGreen, theme::kRadius + 4).Filling(-4, -4).Ring(5);
  cell.SelectedUIHolder = selected.object();
  cell.rawImageToDrawTexture = Box(root, "Figure").Add<ui::TextureImage>();
  // The figure lies over the cell, whose root carries the button, so it has to let the pointer
  // through.
  cell.rawImageToDrawTexture->SetBlocksPointer(false);
  cell.previewImage = SpriteImage(root, "Picture", nullptr, {}).Filling(30, 34).image();
  cell.nameText = Text::Literal(root, "Name", "", theme::kSmall).At(ui::kBottom, 0, 6).label();
  const Panel badge =
      Panel(root, "New", theme::kCoral, Panel::kRound).Sized(54, 26).At(ui::kTopLeft, 4, -6).Hidden();
  Text(badge, "shop.new", 17).Filling(7, 0);
  cell.notificationUIImage = badge.object();
  root.Add<ui::Button>().OnClick.Add(cell, &Shop::ShopItemUI::OnClick);
}

// The grid sits on a child and not on the page's root. That child is the one `ShopPageUIRefs`
// points to, so cells put into the holder are laid out by the grid.
void BuildPage(SceneObject& root) {
  const Box cells(root, "Cells");
  auto& grid = cells.Add<ui::GridLayout>();
  grid._cellSize = kCellSize;
  grid._spacing = engine::Vec2(theme::kGap);
  root.Add<Shop::ShopPageUIRefs>().cellsHolder = cells.object();
}

// One strip serves as the pages' holder, the view's content and the scroller's content. The three
// must stay the same object, or pages would be added to one strip while another is scrolled.
void BuildCategoryView(SceneObject& root) {
  const Box area(root);
  auto& view = area.Add<Shop::CategoryScrollViewManager>();
  const Box strip(area, "Pages");
  view.pagesHolder = strip.object();
  view.content = strip.widget();
  auto& scroller = area.Add<ui::PagedScroller>();
  scroller._content = strip.widget();
  view.horizontalScrollSnap = scroller;
}

/// Two items: the free default, and "2", to be unlocked. Its screen stays shut until the button opens it.
void BuildKitShop(SceneObject& root) {
  // One level down, so that it goes with the scene and a reload does not leave two.
  auto& shop = root.AddChild("KitShopController").AddChild("Shop").Add<Shop::ShopController>();
  // The id doubles as the label, so "1" becomes "Item 1". An icon is all there is to show: the
  // template is left empty.
  const auto item = [](std::string id, Symbol symbol) {
    return std::make_shared<Shop::ShopItem>(id, "Item " + id, IconSprite(symbol), engine::Template(),
                                            engine::Vec3(0));
  };
  shop.items = {item("1", Symbol::Flag), item(game::PopupExample::kItem, Symbol::Crown)};
  // Both lines change a category that the controller already has. None is added here, and `front`
  // needs a container that is not empty.
  shop.categories.front().scrollViewTemplate = {"Items", BuildCategoryView};
  shop.categories.front().pages = {{"Items", {"Page", BuildPage}}};

  const DemoScreen screen(root, "KitShop", "SHOP");
  screen.screen.Hidden();
  auto& canvas = screen.screen.Add<Shop::ShopViewCanvasReferencer>();
  canvas.shopItemUi = {"Cell", BuildCell};
  canvas.NbItemsUnlockedText = Text::Literal(screen.screen, "Count", "", theme::kBody)
                                   .Colored(theme::kMuted)
                                   .Below(screen.title, 4)
                                   .label();
  const Panel stage =
      Panel(screen.screen, "Stage", theme::kSunk).Sized(DemoScreen::kWidth, 300).At(ui::kTop, 0, -180);
  canvas.SelectedItemPreviewImage =
      SpriteImage(stage, "Picture", nullptr, engine::Vec2(kPictureSize)).At(ui::kTop, 0, -20).image();
  canvas.SelectedItemNameText =
      Text::Literal(stage, "Name", "", theme::kLarge).At(ui::kBottom, 0, 14).label();
  Button::OfIcon(screen.screen, "Back", Symbol::Back)
      .At(ui::kTopLeft, theme::kMargin, -theme::kMargin)
      .OnClick(canvas, &Shop::ShopViewCanvasReferencer::CloseShop);
  // Comes after the canvas has its cell template, labels and preview, so that the controller is
  // given a complete one.
  shop.shopViewCanvas = canvas;
}

void BuildNewItemPopup(SceneObject& root) {
  using PopupsManager::PopupNewSkin;
  using Bridge = PopupsManager::PopupNewSkinButtonBridge;
  const Dialog dialog(MakeScreen(root, Order::Popup), "new_item.title", 520);
  auto& popup = root.Add<PopupNewSkin>();
  popup.displayMode = PopupsManager::PopupDisplayMode::ForcedIfAvailable;
  const Panel stage = Panel(dialog.card, "Stage", theme::kSunk)
                          .Sized(Dialog::kWidth - 2 * theme::kMargin, 280)
                          .At(ui::kTop, 0, -Dialog::kHeaderHeight);
  // The sprite and the texture share the stage. The sprite starts hidden, so the two do not show
  // on top of each other.
  popup.image2D = SpriteImage(stage, "Picture", nullptr, engine::Vec2(kPictureSize)).Hidden().image();
  popup.image3D = Box(stage, "Item").Sized(kPictureSize, kPictureSize).Add<ui::TextureImage>();
  popup.image3D->SetKeepsAspect(true);
  popup.animator = AnimatePopup(root);
  Button(dialog.card, "new_item.close", Tone::Go)
      .At(ui::kBottom, 0, 28)
      .OnClick(root.Add<Bridge>(), &Bridge::OnClickHide);
}

void BuildNoAdsPopup(SceneObject& root) {
  using Bridge = PopupsManager::PopupNoAdsButtonBridge;
  const Dialog dialog(MakeScreen(root, Order::Popup), "no_ads.title", 400);
  root.Add<PopupsManager::PopupNoAds>().animator = AnimatePopup(root);
  auto& bridge = root.Add<Bridge>();
  // Made first because the buy button is placed above it. Both report to the one bridge.
  const Button refuse = Button(dialog.card, "free_item.no_thanks", Tone::Quiet)
                            .Sized(260, 56)
                            .WithTextSize(theme::kBody)
                            .At(ui::kBottom, 0, 16)
                            .OnClick(bridge, &Bridge::OnClickHide);
  Button(dialog.card, "no_ads.buy", Tone::Coins).Above(refuse, 10).OnClick(bridge, &Bridge::OnBuyClicked);
}

void BuildPopupExample(SceneObject& root) {
  BuildKitShop(root);
  const DemoScreen demo(root, "PopupExample", "POP-UP EXAMPLE");
  auto& example = demo.screen.Add<game::PopupExample>();
  const Panel cell = demo.AddCell("About", 120);
  Text::Literal(
      cell, "About",
      "Unlock the item while the shop is shut, and the manager presents it the next time it is asked",
      theme::kSmall)
      .Colored(theme::kMuted)
      .Wrapped()
      .Sized(DemoScreen::kInner, 90);
  // The caption is fixed text, so it has to be changed along with `PopupExample::kItem`.
  demo.AddButton("Unlock item 2", Tone::Coins).OnClick(example, &game::PopupExample::UnlockShopItem);
  demo.AddButton("Show a pop-up", Tone::Go).OnClick(example, &game::PopupExample::OnClickButton);
  // The controller is looked up at the click and not kept from the build, so the button holds no
  // reference to an earlier shop.
  demo.AddButton("Open the shop").OnClick([] { Shop::ShopController::Instance().OpenShop(); });

  SceneObject& popups = root.AddChild("Popups");
  auto& manager = popups.AddChild("PopupsController").Add<PopupsManager::PopupsController>();
  manager.popupsRootTransform = popups;
  manager.popupsConfig = {{"NewSkin", {"NewSkinPopup", BuildNewItemPopup}},
                          {"NoAds", {"NoAdsPopup", BuildNoAdsPopup}}};
}

}  // namespace

engine::Template PopupExampleScene() { return {"PopupExample", BuildPopupExample}; }

}  // namespace content

/*
 * Builds a small shop in code, so that tests can drive the controller together with its screen
 * components. The constructor fills the item list, a test may alter it, and Wake then starts an
 * engine and instantiates the shop through BuildShop. BuildShop hands the cell, page and view
 * builders over as templates, and BuildView does the same for its tabs and dots. Wake finally
 * hooks four events of the new shop to one list of strings that tests compare.
 */
#include "tests/kits/shop/shop_kit_test.h"

#include "engine/ui/toggle.h"
#include "kits/shop/screen/shop_category_toggle_button.h"

namespace Velkor::Orvan::Shop {
namespace {

using namespace engine;

SceneObject& AddWidget(SceneObject& parent, std::string name) {
  return ui::Widget::Of(parent.AddChild(std::move(name))).object();
}

void BuildCell(SceneObject& root) {
  ui::Widget::Of(root).Pin(ui::kCentre, {}, {100, 100});
  auto& cell = root.Add<ShopItemUI>();
  cell.rawImageToDrawTexture = root.Add<ui::TextureImage>();
  cell.multiRewardedCountText = root.Add<ui::Label>();
  cell.notificationUIImage = root.AddChild("Badge");
  cell.randomUnlockAnimationIndicator = root.AddChild("Light");
  cell.randomUnlockAnimationIndicator->SetActive(false);
  SceneObject& holders = root.AddChild("Holders");
  cell.LockedUIHolder = holders.AddChild("Locked");
  cell.UnlockedUIHolder = holders.AddChild("Unlocked");
  cell.SelectedUIHolder = holders.AddChild("Selected");
  cell.RewardedLockedUIHolder = holders.AddChild("Rewarded");
  cell.MultiRewardedLockedUIHolder = holders.AddChild("MultiRewarded");
  cell.PremiumLockedUIHolder = holders.AddChild("Premium");
  cell.VelkorLockedUIHolder = holders.AddChild("Velkor");
  cell.TwitterLockedUIHolder = holders.AddChild("Twitter");
}

void BuildPage(SceneObject& root) { root.Add<ShopPageUIRefs>().cellsHolder = AddWidget(root, "Cells"); }

void BuildTab(SceneObject& root) {
  root.Add<SubShopCategoryToggleButton>().BorderImg = AddWidget(root, "Border").Add<ui::Image>();
}

// The tabs and their background share one object. The scroller's content must be the widget of
// pagesHolder, or pages added to the holder would not be the ones it scrolls.
void BuildView(SceneObject& root) {
  auto& view = root.Add<CategoryScrollViewManager>();
  view.pageTitleText = root.Add<ui::Label>();
  view.pagesHolder = AddWidget(root, "Pages");
  view.togglesBG = view.togglesHolder = root.AddChild("Tabs");
  view.toggleButtonTemplate = {"Tab", BuildTab};
  view.dotTemplate = {"Dot", [](SceneObject& dot) { dot.Add<ui::Toggle>(); }};
  view.horizontalScrollSnap = root.Add<ui::PagedScroller>();
  view.horizontalScrollSnap->_content = ui::Widget::Of(*view.pagesHolder);
  view.horizontalScrollSnap->_pagination = root.AddChild("Dots");
  view.horizontalScrollSnap->OnPageChanged.Add(view, &CategoryScrollViewManager::UpdateShopPageName);
}

// The animator sits on a child, so code that looks for it has to search below the root.
void BuildFigure(SceneObject& root) {
  AnimatorGraph moves;
  moves.Triggered(Clip("Unlocked").Lasting(1))
      .Triggered(Clip("Locked").Lasting(1))
      .Triggered(Clip("Unlocking").Lasting(1));
  root.AddChild("Body").Add<Animator>(moves);
}

}  // namespace

ShopKitTest::ShopKitTest() {
  for (const char* id : {"cap", "crown", "helmet"}) AddItem(id, "Hats");
  AddItem("halo", "Hats", 1);
  AddItem("boot", "Fast Shoes");
}

// The reference points into the vector, so use it before the next AddItem, which may move the
// items.
ShopItem& ShopKitTest::AddItem(std::string id, std::string category, int page) {
  ShopItem& added = items.emplace_back(id, "The " + id, nullptr, Template{id, BuildFigure}, Vec3(0, 0, -5));
  added.categoryName = std::move(category);
  added.pageIndex = page;
  return added;
}

void ShopKitTest::Wake() {
  StartEngine();
  publisher.Install();
  Scenes::ActiveRoot().Instantiate({"Shop", [this](SceneObject& root) { BuildShop(root); }});
  // Drops what an earlier Wake recorded. The handlers are added after the shop is instantiated, so
  // events raised before that point are not listed.
  events.clear();
  const auto note = [this](const char* what) {
    return [=, this](const auto& which) { events.push_back(fmt::format("{} {}", what, which)); };
  };
  shop().OnItemSelected.Add(note("selected"));
  shop().OnItemUnlocked.Add(note("unlocked"));
  shop().OnLockedItemClicked.Add(note("refused"));
  shop().OnShopPageChange.Add(note("page"));
}

void ShopKitTest::BuildShop(SceneObject& root) {
  auto& controller = root.AddChild("Controller").Add<ShopController>();
  // The controller gets copies, so a change to an item's own fields does not reach the fixture's
  // list, and a second Wake starts from the same values.
  for (const ShopItem& each : items) controller.items.push_back(std::make_shared<ShopItem>(each));
  controller.categories = {ShopCategory("Hats"), ShopCategory("Fast Shoes")};
  for (ShopCategory& category : controller.categories) {
    category.scrollViewTemplate = {"View", BuildView};
    // The keys count from "0" as pageIndex does: "halo" has index 1 and so belongs to page "1".
    category.pages = {{"0", {"Page", BuildPage}}, {"1", {"Page", BuildPage}}};
  }
  controller.MultiPages = controller.useCategories = true;

  SceneObject& screen = root.AddChild("Screen");
  screen.SetActive(false);
  screen.Add<ui::Canvas>();
  auto& canvas = screen.Add<ShopViewCanvasReferencer>();
  canvas.shopItemUi = {"Cell", BuildCell};
  canvas.NbItemsUnlockedText = screen.AddChild("Count").Add<ui::Label>();
  canvas.SelectedItemNameText = screen.AddChild("Name").Add<ui::Label>();
  canvas.SelectedItemPreviewRenderTexture = AddWidget(screen, "Large").Add<ui::TextureImage>();
  // Runs last, so that a test's changes win over the settings made above.
  if (configure) configure(controller);
}

}  // namespace Velkor::Orvan::Shop

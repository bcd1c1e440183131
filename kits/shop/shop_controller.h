#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/scenix_singleton.h"
#include "foundation/util/scene/typed_events.h"
#include "kits/shop/screen/shop_widgets.h"
#include "kits/shop/shop_category.h"

namespace engine::ui {
class PagedScroller;
}

namespace Velkor::Orvan::Shop {

class ShopColorPaletteScriptable;
class ShopRendererController;
class ShopViewCanvasReferencer;

/// The shop: its items, what is selected in each category, and the screen that shows them. On waking it
/// builds the screen and restores the saved selections. Every change is announced twice, at once: by an
/// event here, and by a named notification. A null item or category is refused, never an error.
class ShopController : public foundation::ScenixSingleton<ShopController>, public ShopWidgets {
 public:
  /// Followed by the category's save key.
  static constexpr std::string_view ItemSelectedKey = "VelkorShopSelectedItem-";

  // The first three carry the item's id.
  static constexpr const char* SHOP_ITEM_SELECTED_NOTIFICATION = "Orvan-ShopItemSelectedNotification";
  static constexpr const char* SHOP_ITEM_UNLOCKED_NOTIFICATION = "Orvan-ShopItemUnlockedNotification";
  static constexpr const char* LOCKED_SHOP_ITEM_CLICKED_NOTIFICATION =
      "Orvan-LockedShopItemClickedNotification";
  static constexpr const char* SHOP_UI_UPDATED_NOTIFICATION = "Orvan-ShopUIUpdatedNotification";
  static constexpr const char* SHOP_CELLS_FILLED_NOTIFICATION = "Orvan-ShopCellsFilledNotification";

  engine::Event<> OnOpenShop;
  /// When the closing animation has ended.
  engine::Event<> OnCloseShop;
  Hullan::Tools::Extensions::ScenixStringEvent OnItemSelected;
  Hullan::Tools::Extensions::ScenixStringEvent OnItemUnlocked;
  Hullan::Tools::Extensions::ScenixStringEvent OnLockedItemClicked;
  engine::Event<> OnShopUIUpdate;
  engine::Event<> OnShopCellsCreated;
  engine::Event<> OnShopInitialized;
  Hullan::Tools::Extensions::ScenixIntEvent OnShopPageChange;

  // Set by the scene.
  /// In display order. The first of a category is its default, and free.
  std::vector<ShopItemPtr> items;
  std::vector<ShopCategory> categories{ShopCategory(ShopCategory::MAIN_CATEGORY_NAME)};
  /// Otherwise every page shows every item.
  bool MultiPages = false;
  /// Whether there are tabs.
  bool useCategories = false;
  bool canPreviewLockedItems = false;
  /// The selected item's cell goes on showing it as merely unlocked.
  bool useDifferentViewForSelectedItem = false;
  bool moveCategoryScrollViewDownIfCategoriesEnabled = true;
  float categoryScrollviewOffset = 55;
  /// `UpdateRefs` finds the canvas, and takes from it the widgets that are left empty here.
  engine::Ref<ShopViewCanvasReferencer> shopViewCanvas;
  /// For authoring tools.
  std::shared_ptr<ShopColorPaletteScriptable> colorPalette;

  /// True once the selections are restored.
  bool IsInitialized() const { return _initialized; }
  void UpdateRefs();

  // Look-ups. Each answers the first match, or null.
  ShopItemPtr GetItem(std::string_view id) const;
  const std::vector<ShopItemPtr>& GetAllItems() const { return items; }
  ShopCategory* GetCategory(std::string_view name);
  /// With no category, or an unknown name, the first category's.
  ShopItemPtr GetSelectedItem(const ShopCategory* category) const;
  ShopItemPtr GetSelectedItem(std::string_view category) { return GetSelectedItem(GetCategory(category)); }
  int CountUnlockedItems() const;
  int GetNbNewItems() const;

  /// False for a locked item, and for one of no known category.
  virtual bool SelectItem(const ShopItemPtr& item);
  bool SelectItem(std::string_view itemId);
  /// Unlocks it if need be.
  virtual void SelectDefaultItem(const ShopCategory* category);
  virtual bool UnlockItem(const ShopItemPtr& item, bool displayNotificationUI);
  bool UnlockItem(std::string_view itemId, bool displayNotificationUI) {
    return UnlockItem(GetItem(itemId), displayNotificationUI);
  }
  virtual bool IsItemUnlocked(const ShopItemPtr& item) const;
  bool IsItemUnlocked(std::string_view itemId) const { return IsItemUnlocked(GetItem(itemId)); }
  virtual bool CanUnlockItem(const ShopItemPtr& item) const { return item && item->CanUnlock(); }
  bool CanUnlockItem(std::string_view itemId) const { return CanUnlockItem(GetItem(itemId)); }
  virtual void ClickedLocked(const ShopItemPtr& item);
  void UnlockAllItems();
  void LockAllItems();
  void ResetNewItems();
  /// After every change that the controller makes to an item, for a subclass that also keeps them elsewhere.
  virtual void SaveItem(const ShopItemPtr& /*item*/) {}
  virtual void On3DItemCreated(engine::SceneObject& /*object3D*/, const ShopItemPtr& /*item*/) {}

  // The screen.
  virtual void OpenShop();
  /// These turn to the page a moment after the shop has opened, so that the player sees where it lies.
  virtual void OpenShopOnPage(int page);
  virtual void OpenShopOnCategory(ShopCategory* category, int page);
  void OpenShopOnCategory(int category, int page);
  void OpenShopOnCategory(std::string_view category, int page) {
    OpenShopOnCategory(GetCategory(category), page);
  }
  virtual void CloseShop();
  /// From opening until the closing animation has ended.
  bool IsOpen() const;

  virtual void ShowCategory(ShopCategory* category);
  void ShowCategory(std::string_view name) { ShowCategory(GetCategory(name)); }
  /// As a tab does: this form alone sets `CurIndexPage`.
  void ShowCategory(int index);
  int CurIndexPage() const { return _curIndexPage; }
  ShopCategory* GetActiveCategory();
  engine::Ref<engine::ui::PagedScroller> GetCurrentScrollView();
  const ShopPage* GetCurrentPage();
  std::string GetCurrentPageName();
  /// Writes it into the active category's title.
  void ShowCurrentPageName();
  virtual void OnShopPageChangeEvent(int page) { OnShopPageChange.Invoke(page); }

  virtual void UpdateShopUI(bool updateAllItems);
  void UpdateShopUI() { UpdateShopUI(true); }
  /// Builds the views, pages and cells anew; without `force`, only if pages have been added or removed. It
  /// stops, unannounced, at a category with no template or no pages.
  virtual void CreateItemsUI(bool force);
  virtual void SetupPaginationDots();
  void AutoAdjustCellSize();
  engine::Task AutoAdjustCellSizeCoroutine();

  // Previews.
  /// While the screen is open the figures of its open tab are kept, shown or not; a tab that is left lets
  /// its figures and their textures go, and builds them again when it is shown, as the screen's opening
  /// does. Once the screen has closed, each figure goes as soon as no other screen shows it.
  ShopRendererController& renderer3D();
  /// Shows the item in the large view; a locked one as if it were unlocked.
  virtual void SetSelectedPreviewItem(const ShopItemPtr& item, bool force);
  const ShopItemPtr& previewingItem() const { return _previewingItem; }
  /// Draws the item into another screen's widgets: `StartRendering(item, status, {image, rawImage})`. An item
  /// with no cell is not drawn.
  void StartRendering(const ShopItemPtr& item, ShopItemStatus itemStatus, const ItemView& view,
                      bool forceCreate = false);
  /// The image keeps the last picture, which a closing screen can still show, until it is hidden.
  void StopRendering(const ShopItemPtr& item, ShopItemStatus itemStatus,
                     engine::Ref<engine::ui::TextureImage> rawImg);
  void StopRendering(const ShopItemPtr& item, engine::Ref<engine::ui::TextureImage> rawImg);

 protected:
  void OnWake() override;
  void OnEnabled() override;

  /// Runs `action` that many seconds after the canvas is found active.
  void AfterOpening(float seconds, engine::Action action);

 private:
  void RestoreSelection(const ShopCategory& category);
  void ChangeSelection(const ShopCategory& category, const ShopItemPtr& item);
  void Rebuild();
  void TurnToPage(int page);
  /// Keeps the figures that nothing shows while the screen is open, and lets them go once it has closed.
  void KeepFigures(bool keep);
  /// Destroys the figures that no image shows, and lets their textures go at once.
  void LetGoOfHiddenTabs();
  /// Takes the picture of a figure from an image that no longer shows it once the image is hidden, or the
  /// image would keep the texture from the pool for the rest of the run.
  void ForgetOnceHidden(engine::Ref<engine::ui::TextureImage> image);
  engine::Task ForgetHiddenPictures();
  bool IsShowing(const engine::ui::TextureImage& image) const;

  bool ScreenMatchesPages() const;
  void DropScreen();
  void BuildCategory(ShopCategory& category);
  void BuildPage(const ShopCategory& category, ShopPage& page);
  void BuildCell(engine::SceneObject& holder, const ShopItemPtr& item);

  std::map<std::string, ShopItemPtr> _selectedItem;
  ShopItemPtr _previewingItem;
  /// Empty for the first.
  std::string _activeCategory;
  engine::Ref<ShopRendererController> _renderer3D;
  /// Images that stopped showing a figure while they could still be seen.
  std::vector<engine::Ref<engine::ui::TextureImage>> _fading;
  engine::TaskHandle _forgetting;
  int _curIndexPage = 0;
  bool _initialized = false;
  bool _firstEnable = true;
};

}  // namespace Velkor::Orvan::Shop

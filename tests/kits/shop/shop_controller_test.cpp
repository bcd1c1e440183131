/*
 * Checks the shop as a whole: item states and what is saved of them, the cells and pages on
 * screen, and the 3D previews. Wake builds a shop from the fixture's item list and configure hook,
 * so both must be set beforehand; waking again acts as a new launch that reads the saved data.
 * Tests then tap items or call the controller, and compare the recorded events, the cell parts
 * that are active and the stored values. Frames or seconds are run wherever cells are replaced,
 * ads are played or animations advance.
 */
#include "foundation/cache/data_cache.h"
#include "foundation/core/event_dispatcher.h"
#include "kits/shop/example/sub_shop_item_example.h"
#include "kits/shop/render/shop_renderer_controller.h"
#include "kits/shop/screen/shop_category_toggle_button.h"
#include "sdk/monetization/ads/editor_ads_provider.h"
#include "sdk/monetization/monetization_manager.h"
#include "tests/kits/shop/shop_kit_test.h"

namespace Velkor::Orvan::Shop {
namespace {

using enum ShopItemStatus;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ShopKit : public ShopKitTest {
 protected:
  // A cell has one holder for each look and switches them on and off, so the names of the active
  // ones tell how the item appears.
  static std::vector<std::string> HoldersOf(std::string_view id) {
    std::vector<std::string> shown;
    for (const auto& holder : item(id).shopItemUi->object().FindChild("Holders")->Children()) {
      if (holder->active()) shown.push_back(holder->name());
    }
    return shown;
  }
  static engine::AnimatorId PoseOf(std::string_view id) {
    return item(id).shopItemUi->GetFirstAnimator()->CurrentState().name;
  }
};

TEST_F(ShopKit, AFirstRunSelectsEachCategorysFirstItemAndLaterOnesWhatWasSaved) {
  // An item without an id is dropped, so the count below is out of five, not six.
  AddItem("", "Hats");
  Wake();
  EXPECT_EQ(SelectedIn("Hats"), "cap");
  // An unknown category answers with the first one's selection.
  EXPECT_EQ(SelectedIn("Unknown"), "cap");
  EXPECT_EQ(shop().NbItemsUnlockedText->text(), "2/5");
  // The key uses the category's name in small letters, with an underscore for the space.
  EXPECT_EQ(DataCache::GetValue("VelkorShopSelectedItem-fast_shoes").ToText(), "boot");

  EXPECT_FALSE(shop().SelectItem("crown"));
  EXPECT_FALSE(shop().SelectItem("nothing"));
  shop().UnlockItem("helmet", true);
  shop().UnlockItem("crown", true);
  // Repeating a request that is already fulfilled succeeds, but is not announced a second time.
  for (int twice = 0; twice < 2; ++twice)
    EXPECT_TRUE(shop().SelectItem("crown") && shop().UnlockItem("crown", true));
  EXPECT_THAT(events, ElementsAre("unlocked helmet", "unlocked crown", "selected crown"));
  EXPECT_TRUE(DataCache::GetValue("VelkorShopItemUnlocked-helmet").ToBool());
  EXPECT_TRUE(DataCache::GetValue("VelkorShopShowUnlockNotificationUI-helmet").ToBool());

  Wake();
  EXPECT_THAT((std::array{item("cap").status(), item("crown").status(), item("halo").status()}),
              ElementsAre(Unlocked, Selected, Locked));
  // Both were unlocked as new, but selecting the crown ended that, so the helmet alone is left.
  EXPECT_EQ(shop().GetNbNewItems(), 1);
  shop().ResetNewItems();
  EXPECT_EQ(shop().GetNbNewItems(), 0);
}

TEST_F(ShopKit, ASavedSelectionThatIsGoneLockedOrOfAnotherCategoryGivesWayToTheDefault) {
  Wake();
  // In turn an id that does not exist, an item still locked, and one that belongs to Fast Shoes.
  for (const char* saved : {"gone", "crown", "boot"}) {
    DataCache::CacheValue("VelkorShopSelectedItem-hats", saved);
    Wake();
    ASSERT_TRUE(shop().GetSelectedItem("Hats")) << saved;
    EXPECT_EQ(SelectedIn("Hats"), "cap") << saved;
  }
}

TEST_F(ShopKit, ChangesAreAlsoAnnouncedByName) {
  Wake();
  const auto& listener = NewObject().Add<foundation::ComponentListenerRef>();
  std::vector<std::string> heard;
  for (const std::string name : {"ShopItemUnlocked", "ShopItemSelected", "LockedShopItemClicked"}) {
    foundation::EventDispatcher::Listen<std::string>(
        listener, "Orvan-" + name + "Notification",
        [&heard, name](std::string id) { heard.push_back(name + " " + id); });
  }
  item("crown").OnClick();
  shop().UnlockItem("crown", false);
  item("crown").OnClick();
  EXPECT_THAT(heard,
              ElementsAre("LockedShopItemClicked crown", "ShopItemUnlocked crown", "ShopItemSelected crown"));
}

TEST_F(ShopKit, LockingEverythingLeavesTheDefaultsSelectedOnAFreshScreen) {
  Wake();
  shop().OpenShop();
  shop().UnlockAllItems();
  shop().SelectItem("halo");
  // Keeps a handle on the old cell, which turns false once the cell is destroyed. That shows the
  // screen was rebuilt and not merely refreshed.
  const auto oldCell = item("halo").shopItemUi;
  shop().LockAllItems();
  RunFrames(2);
  EXPECT_FALSE(oldCell);
  EXPECT_THAT(HoldersOf("halo"), ElementsAre("Locked"));
  EXPECT_THAT(HoldersOf("cap"), ElementsAre("Selected"));
  // The large preview borrows the texture of the selected look, so it must follow when the
  // selection returns to the cap.
  EXPECT_EQ(shop().SelectedItemPreviewRenderTexture->texture(),
            item("cap").renderers.at(Selected)->renderTexture);
}

TEST_F(ShopKit, ALockedItemsTypeDecidesItsLookAndWhatATapDoes) {
  using enum ShopItemType;
  for (auto [id, type] : {std::pair{"Rewarded", Rewarded},
                          {"MultiRewarded", MultiRewarded},
                          {"Premium", Premium},
                          {"Twitter", Social}}) {
    // The id doubles as the name of the holder expected to be active.
    AddItem(id, "Hats").type = type;
    items.back().socialNetwork = ShopItemSocialNetwork::Twitter;
  }
  Wake();
  ExpectError("DK_IAP disabled!");
  for (const char* id : {"Rewarded", "MultiRewarded", "Premium", "Twitter"}) {
    item(id).OnClick();
    EXPECT_THAT(HoldersOf(id), ElementsAre(id));
  }
  // The social item is unlocked a moment after the tap, so its holder was still shown in the loop
  // above.
  RunSeconds(.6);
  EXPECT_THAT(events, ElementsAre("unlocked Twitter"));
  EXPECT_TRUE(item("Twitter").IsNewlyUnlocked());
  EXPECT_THAT(host().openedUrls, ElementsAre(HasSubstr("twitter")));
  // Without an ad network a tap counts no view: one remains here and two for the other.
  EXPECT_EQ(item("Rewarded").GetRemainingRewardedToUnlock(), 1);
  EXPECT_EQ(item("MultiRewarded").shopItemUi->multiRewardedCountText->text(), "2");
  item("MultiRewarded").SetRemainingRewardedToUnlock(1);
  EXPECT_EQ(DataCache::GetValue("VelkorShopItemRemainingRewarded-MultiRewarded").ToInt(), 1);
}

TEST_F(ShopKit, WithAnAdNetworkEachViewCountsTowardAnItem) {
  namespace Ads = Services::Monetization::Ads;
  items[1].type = ShopItemType::Rewarded;
  items[2].type = ShopItemType::MultiRewarded;
  Wake();
  // Loading and showing take a tenth of a second each, so the second run after a tap covers a
  // whole view.
  MonetizationConfig::Instance().ads.editorConfig = {
      .rewardedAvailable = true, .loadingTime = .1f, .displayTime = .1f, .adFinishesWithSuccess = true};
  Ads::AdsManager::RegisterProvider<Ads::Provider::EditorAdsProvider>();
  Await(MonetizationManager::Instance().Init());
  for (const char* id : {"helmet", "crown", "helmet"}) {
    item(id).OnClick();
    RunSeconds(1);
  }
  // The helmet needs two views and gets its second last, so the crown comes first although it was
  // tapped later.
  EXPECT_THAT(events, ElementsAre("unlocked crown", "unlocked helmet"));
  EXPECT_EQ(shop().GetNbNewItems(), 0);
}

TEST_F(ShopKit, PagesHoldTheirItemsAndTurnASecondAfterOpening) {
  // There is no page 7, so the item has no cell. It can still be unlocked and selected.
  AddItem("stray", "Hats", 7);
  Wake();
  EXPECT_FALSE(item("stray").shopItemUi);
  EXPECT_TRUE(shop().UnlockItem("stray", true) && shop().SelectItem("stray"));
  // Cap, crown and helmet; the halo is on the second page.
  EXPECT_EQ(shop().categories[0].pages[0].cellsHolder->childCount(), 3);
  EXPECT_EQ(shop().GetCurrentScrollView()->_pagination->childCount(), 2);

  events.clear();
  shop().OpenShopOnCategory("Fast Shoes", 1);
  // The shop opens on the first page and turns to the one asked for after a second, so at .9 only
  // "page 0" has been reported.
  RunSeconds(.9);
  EXPECT_FALSE(engine::Scenes::FindObject("Hats Scrollview"));
  EXPECT_THAT(events, ElementsAre("page 0"));
  RunSeconds(.2);
  EXPECT_EQ(shop().GetActiveCategory()->instance->pageTitleText->text(), "1");

  // There is no such category, so the current one stays.
  shop().ShowCategory(5);
  EXPECT_EQ(shop().GetActiveCategory()->name, "Fast Shoes");
}

TEST_F(ShopKit, EachViewMakesRoomForTabsOfWhichItsOwnStandsHigher) {
  Wake();
  const CategoryScrollViewManager& hats = *shop().categories[0].instance;
  // The view's top is lowered by 55 to leave room for the tabs; with categories off, below, it
  // goes back to 0.
  EXPECT_EQ(hats.widget().offsetMax().y, -55);
  const auto& own = hats.togglesHolder->Child(0).Require<ShopCategoryToggleButton>();
  const auto& other = hats.togglesHolder->Child(1).Require<ShopCategoryToggleButton>();
  EXPECT_EQ(other.BorderImg->widget().offsetMax().y, -20);
  // The tab of the view's own category rises above the others to mark it as current.
  EXPECT_GT(own.BorderImg->widget().offsetMax().y, -20);
  other.OnClick();
  EXPECT_EQ(shop().CurIndexPage(), 1);
  EXPECT_FALSE(hats.object().active());

  configure = [](ShopController& controller) { controller.useCategories = false; };
  Wake();
  EXPECT_FALSE(shop().categories[0].instance->togglesBG->active());
  EXPECT_EQ(shop().categories[0].instance->widget().offsetMax().y, 0);
}

TEST_F(ShopKit, TheBuildStopsAtACategoryWithNoPagesAndTheShopStillWorks) {
  bool announced = false;
  configure = [&](ShopController& controller) {
    controller.MultiPages = false;
    // The build ends at this category and does not announce its cells, but those of the first
    // category are already made.
    controller.categories[1].pages.clear();
    controller.OnShopCellsCreated.Add([&] { announced = true; });
  };
  Wake();
  EXPECT_FALSE(announced);
  EXPECT_EQ(shop().categories[0].pages[1].cellsHolder->childCount(), 5);
  shop().OpenShopOnCategory(1, 1);
  // Long enough for the delayed page turn, which finds no page here: nothing is reported and the
  // page name is the plain "Items".
  RunSeconds(1.1);
  EXPECT_EQ(shop().GetCurrentPageName(), "Items");
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(ShopKit, StatusesThatLookAlikeShareAnObjectButALockedPreviewHasItsOwn) {
  configure = [](ShopController& controller) { controller.canPreviewLockedItems = true; };
  items[2].useLockedTemplate = true;
  // Gives the helmet a separate object while locked. The crown has no such template and uses one
  // object for both looks.
  items[2].lockedTemplate = {"Crate", [](engine::SceneObject&) {}};
  Wake();
  shop().OpenShop();
  for (const char* id : {"crown", "helmet"}) item(id).Unlock(false);
  // A tap on a locked item previews it without unlocking it, so its name is shown.
  item("halo").OnClick();
  RunFrames(2);
  const auto objectOf = [](const char* id, ShopItemStatus status) {
    return item(id).renderers.at(status)->object3D;
  };
  EXPECT_EQ(objectOf("crown", Locked), objectOf("crown", Unlocked));
  EXPECT_TRUE(objectOf("crown", Unlocked)->active());
  // The crate is put away once the helmet is unlocked, while the crown's shared object must stay
  // active.
  EXPECT_FALSE(objectOf("helmet", Locked)->active());
  EXPECT_NE(objectOf("halo", Locked), objectOf("halo", Unlocked));
  EXPECT_EQ(shop().SelectedItemNameText->text(), "The halo");

  item("cap").OnClick();
  EXPECT_EQ(shop().SelectedItemNameText->text(), "The cap");
  shop().shopViewCanvas->CloseShop();
  RunFrames(2);
  EXPECT_FALSE(shop().renderer3D().renderCamera().object().active());
}

TEST_F(ShopKit, ANewItemLooksLockedUntilItsCellIsSeen) {
  Wake();
  shop().UnlockItem("halo", true);
  shop().OpenShop();
  RunSeconds(2);
  // The halo is on the second page, so even after two seconds on the first its cell has not been
  // seen: the unlocking waits and the mark stays.
  EXPECT_EQ(PoseOf("halo"), "Locked");
  EXPECT_TRUE(item("halo").shopItemUi->notificationUIImage->active());

  shop().GetCurrentScrollView()->ChangePage(1);
  RunSeconds(1);
  EXPECT_EQ(PoseOf("halo"), "Unlocking");
  // Being seen ends the newness at once, before the animation has finished.
  EXPECT_FALSE(item("halo").IsNewlyUnlocked());
  RunSeconds(1);
  EXPECT_EQ(PoseOf("halo"), "Unlocked");
}

TEST_F(ShopKit, AnItemIsCopiedIntoASubclassAndPrinted) {
  items[0].subTypeData = {{"size", 7}};
  const auto copy = items[0].ToType<Example::SubShopItemExample>();
  // The subclass's own field keeps its default, while the fields of the item, such as the id, are
  // copied over.
  EXPECT_THAT(copy->ToString(),
              testing::AllOf(testing::StartsWith("SubShopItemExample\n{\n\tInt32 intValue = 0\n"),
                             HasSubstr("\tString id = cap\n")));
  // A string is not a kind of shop item, so the copy is refused.
  EXPECT_THROW(items[0].ToType<std::string>(), InvalidCastError);
  EXPECT_EQ(copy->subTypeData[0].GetValue<int>(), 7);
  ExpectError(R"(Data is of type "Int32" and the requested type is "Single")");
  // The stored type must match exactly: the 7 is not converted, but reported as an error and
  // answered with 0.
  EXPECT_EQ(copy->subTypeData[0].GetValue<float>(), 0);
}

}  // namespace
}  // namespace Velkor::Orvan::Shop

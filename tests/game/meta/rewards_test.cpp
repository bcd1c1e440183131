/*
 * Exercises the chest room, the free item offer and the new item popup. The tests race or finish
 * stages, tap buttons and let simulated seconds pass, then compare the screens, the coins and the
 * shop's items. A prize counts as given when its shop item is unlocked, and as worn when the shop
 * has it selected. Calling Launch a second time starts the game again on what it saved.
 */
#include "engine/render/fog.h"
#include "engine/ui/probe.h"
#include "game/meta/chest_room/chest_room_wrapper.h"
#include "game/meta/chest_room/sub_chest_room_controller.h"
#include "game/meta/chest_room/sub_chest_room_ui.h"
#include "game/meta/popups/sub_popup_free_skin.h"
#include "game/meta/popups/sub_popups.h"
#include "game/meta/shop/sub_shop_controller.h"
#include "kits/shop/screen/shop_item_ui.h"
#include "tests/game/game_test.h"
#include "tools/driver/game_driver.h"

namespace game {
namespace {

using engine::ui::IsShown;
using Velkor::Orvan::ChestRoom::ChestRoomItemUI;

class Rewards : public GameTest {
 protected:
  static const auto& chests() { return SubChestRoomController::Instance().currentState().currentItems; }
  static std::string WornSkin() { return shop().GetSelectedItem(kSkins)->id; }

  // The five seconds after the tap let the ad run to its end; a test that wants an unfinished ad
  // closes the card itself.
  void WatchAd(std::string_view button) { TapOn(button, 5); }

  // The range is half open: OpenChests(3, 7) taps children 3, 4, 5 and 6. A tap only tries a
  // chest, since without a key it opens nothing.
  void OpenChests(int from, int to) {
    for (int i = from; i < to; ++i) {
      Tap(Find<SubChestRoomUI>().ChestsHolder->Child(i).Require<engine::ui::Widget>().windowRect().centre());
      RunSeconds(0.2);
    }
    RunSeconds(1);
  }

  void UnlockAll(std::string_view category) {
    for (const auto& item : shop().GetAllItems()) {
      if (item->categoryName == category) item->Unlock(false);
    }
  }
};

TEST_F(Rewards, ThreeWinsOpenTheChestRoomAndItsPrizeIsWornFromTheShopOn) {
  Launch();
  driver::GameDriver player(*this);
  for (int wins = 0, races = 0; wins < 3; ++races) {
    // Stops the loop after eight races, so that a driver who keeps losing fails the test instead
    // of racing forever.
    ASSERT_LT(races, 8);
    player.ReachMenu();
    wins += player.Race(driver::Pilot::Steer).place == 1;
    RunSeconds(2);
    ASSERT_EQ(IsShown("OpenChestRoom"), wins == 3);
  }
  const int coinsBefore = coins();
  TapOn("OpenChestRoom", 1.5);
  EXPECT_FALSE(engine::Fog::Current().enabled);
  EXPECT_FALSE(IsShown("FreeItemPopup"));

  OpenChests(0, 3);
  EXPECT_TRUE(IsShown("Won")) << "the first visit is sure to give its prize";
  WatchAd("chest_room.more_keys");
  // Four taps on three more keys: 3 chests from before plus 3 now make the 6 expected below, so
  // the last tap must open nothing.
  OpenChests(3, 7);
  int opened = 0, coinsWon = 0;
  for (const auto& reward : chests()) {
    opened += reward->hasBeenDiscovered;
    if (reward->hasBeenDiscovered) coinsWon += reward->numberOfUnits;
    if (reward->linkedShopItem) {
      // The link works both ways: an opened chest unlocks its item, and the item in a chest left
      // closed stays locked.
      EXPECT_EQ(reward->linkedShopItem->IsUnlocked(), reward->hasBeenDiscovered);
    }
  }
  EXPECT_EQ(opened, 6);
  EXPECT_GT(coinsWon, 0);
  EXPECT_EQ(coins(), coinsBefore + coinsWon);

  TapOn("chest_room.no_thanks", 3);
  EXPECT_FALSE(IsShown("ChestRoomScreen"));
  EXPECT_TRUE(shop().IsOpen());
  EXPECT_TRUE(shop().GetItem("skin_magician")->shopItemUi->isVisibleonUI());
  EXPECT_EQ(WornSkin(), "skin_magician");
  EXPECT_TRUE(engine::Fog::Current().enabled);
  EXPECT_EQ(engine::Time::scale(), 1);

  Launch();
  EXPECT_EQ(WornSkin(), "skin_magician");
  EXPECT_EQ(Find<ChestRoomWrapper>().KeysCount(), 0);
  // The first best prize has been won, so the configuration has moved on to the next one, and that
  // survives the restart too.
  EXPECT_EQ(Find<ChestRoomWrapper>().GetCurrentConfig()->bestItem->id, "skin_robot");
}

TEST_F(Rewards, ALossShowsTheKeysThatAreSavedAndAnAdOpensTheRoomWithoutThem) {
  LaunchAt(6);
  Finish(1);
  Launch();
  auto& wrapper = Find<ChestRoomWrapper>();
  EXPECT_EQ(wrapper.KeysCount(), 1);

  Finish(1);
  wrapper._instancesConfig = {{nullptr, {0, 0, 0}}};
  WatchAd("RewardedChestRoom");
  EXPECT_EQ(wrapper.KeysCount(), 0);
  OpenChests(0, 3);
  TapOn("chest_room.no_thanks", 1.5);
  // Leaving this room leads back without the shop, unlike the visit above that won a skin.
  EXPECT_FALSE(shop().IsOpen());
  Finish(3);
  EXPECT_FALSE(IsShown("OpenChestRoom"));
}

TEST_F(Rewards, TheBestPrizeFallsBackFromSkinsToTrailsToTagsToCoins) {
  Launch();
  // Opens the room anew and lists the categories of its item prizes, the best prize first. Rewards
  // without an item are skipped, so an empty list means that no chest holds an item. The checks
  // inside are EXPECTs because an ASSERT cannot be used in a function that returns a value.
  const auto prizes = [&] {
    Find<ChestRoomWrapper>().OpenChestRoom();
    std::vector<std::string> categories;
    for (const auto& reward : chests()) {
      const ShopItemPtr& item = reward->linkedShopItem;
      if (!item) continue;
      EXPECT_FALSE(item->IsUnlocked());
      EXPECT_EQ(AsSubShopItem(item)->TownType, TownType::Default);
      categories.insert(reward->isBestReward ? categories.begin() : categories.end(), item->categoryName);
    }
    EXPECT_EQ(chests().size(), 9);
    return categories;
  };
  using testing::ElementsAre;

  shop().UnlockItem("skin_magician", false);
  // A second item, a trail or a tag, comes along only while the best prize is a skin; the later
  // lists hold one item or none.
  EXPECT_THAT(prizes(), ElementsAre(kSkins, testing::AnyOf(kTrails, kTags)));
  UnlockAll(kSkins);
  EXPECT_THAT(prizes(), ElementsAre(kTrails));
  UnlockAll(kTrails);
  EXPECT_THAT(prizes(), ElementsAre(kTags));
  UnlockAll(kTags);
  EXPECT_THAT(prizes(), ElementsAre());
}

TEST_F(Rewards, TheFreeItemIsASkinAtFirstAndIsOnlyGivenForAWholeAd) {
  LaunchAt(8);
  Finish(1);
  TapOn("Continue", 1.5);
  EXPECT_TRUE(IsShown("free_item.skin"));
  const int owned = shop().CountUnlockedItems();

  TapOn("free_item.get");
  // Closes the card before the ad is over, so nothing may be unlocked, and the offer must still be
  // there for the second try.
  TapOn("RewardedCard/Close", 1.5);
  EXPECT_EQ(shop().CountUnlockedItems(), owned);

  WatchAd("free_item.get");
  RunSeconds(2);
  EXPECT_FALSE(IsShown("FreeItemPopup"));
  EXPECT_EQ(shop().CountUnlockedItems(), owned + 1);
  const SubShopItemPtr gift = shop().GetSelectedSubShopItem(kSkins);
  EXPECT_EQ(gift->TownType, TownType::Rewarded);
  EXPECT_TRUE(gift->shopItemUi->isVisibleonUI());
}

TEST_F(Rewards, TheFreeItemOfferReturnsToTheMenuOnceAndNeedsAnItem) {
  LaunchAt(8);
  // With skins and tags all owned, a trail is the only kind left to offer.
  UnlockAll(kSkins);
  UnlockAll(kTags);
  Finish(1);
  TapOn("Continue", 1.5);
  EXPECT_TRUE(IsShown("free_item.trail"));

  auto& popup = Find<SubPopupFreeSkin>();
  TapOn("free_item.no_thanks");
  // Hides the popup again while it is already leaving; the return to the menu must still be logged
  // once, not twice.
  popup.Hide();
  RunSeconds(1);
  EXPECT_EQ(CountLogged("Return to menu"), 1);
  EXPECT_FALSE(IsShown("FreeItemPopup"));

  UnlockAll(kTrails);
  popup.Show();
  EXPECT_FALSE(popup.object().active());
}

TEST_F(Rewards, TheNewItemPopUpPresentsWhatWasUnlockedOutsideTheShopOnce) {
  Launch();
  const auto showsUp = [&] {
    SubPopupsController::Instance().ShowPopup("NewSkin", true);
    RunSeconds(0.5);
    return IsShown("NewSkinPopup");
  };
  shop().OpenShop();
  shop().UnlockItem("skin_fox", true);
  shop().CloseShop();
  RunSeconds(1);
  // The fox was unlocked while the shop was open, so there is nothing left to present.
  EXPECT_FALSE(showsUp());

  shop().UnlockItem("skin_bee", true);
  EXPECT_TRUE(showsUp());
  TapOn("new_item.close", 1.5);
  EXPECT_FALSE(showsUp());
}

TEST_F(Rewards, TheKitsOwnOfferShowsOnlyALockedItemOfTheRewardedType) {
  Launch();
  engine::SceneObject& object = NewObject();
  // The object starts inactive, so the check after the first Show proves that an offer without an
  // eligible item does not activate it.
  object.SetActive(false);
  auto& offer = object.Add<Velkor::Orvan::PopupsManager::PopupFreeSkin>();
  offer.animator = object.Add<engine::Animator>();
  offer.image2D = object.AddChild("Picture").Add<engine::ui::Image>();
  offer.image3D = object.AddChild("Item").Add<engine::ui::TextureImage>();
  offer.Show();
  EXPECT_FALSE(object.active());

  const ShopItemPtr trail = shop().GetItem("trail_fire");
  trail->type = Velkor::Orvan::Shop::ShopItemType::Rewarded;
  EXPECT_FALSE(offer.CanBeShown()) << "the ad stack has not started";
  // Show fills in the picture even though CanBeShown has just said no; the two answer separately.
  offer.Show();
  EXPECT_EQ(offer.image3D->texture(), trail->previewImage->texture);
  trail->Unlock(false);
  EXPECT_FALSE(offer.GetRandomRewardedItem());
}

}  // namespace
}  // namespace game

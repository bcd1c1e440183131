/*
 * Checks the buttons that unlock a random shop item, free, for coins or for an ad. A click picks
 * among the locked items of a page, and a light then walks over the candidates for some seconds
 * before the winner is unlocked. Tests place a button on a page, click it and follow the light
 * frame by frame. What can be won depends on the page, so the expected results rest on which items
 * of each page are still locked.
 */
#include "engine/ui/event_system.h"
#include "kits/game_link.h"
#include "kits/shop/unlock/unlock_random_coin_item_button.h"
#include "kits/shop/unlock/unlock_random_rewarded_item_button.h"
#include "tests/kits/shop/shop_kit_test.h"

namespace Velkor::Orvan::Shop {
namespace {

using engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;

struct Purse final : engine::Component, kits::CoinWallet {
  int GetCurrentCoins() const override { return coins; }
  void AddCoins(int amount) override { coins += amount; }

  int coins = 0;
};

class RandomUnlock : public ShopKitTest {
 protected:
  RandomUnlock() {
    // Gives the second category a locked item, so there is something to win there too.
    AddItem("sandal", "Fast Shoes");
    Wake();
    shop().OpenShop();
  }

  template <class Kind>
  Kind& AddButton(int page) {
    // Two levels below the page, so the button cannot rely on the page being its direct parent.
    SceneObject& shelf =
        shop().GetActiveCategory()->pages[page].pageObject->AddChild("Footer").AddChild("Shelf");
    const auto build = [](SceneObject& root) {
      root.Add<Kind>()._button = root.AddChild("Press").Add<engine::ui::Button>();
    };
    return shelf.Instantiate({"Offer", build}).template Require<Kind>();
  }
  Purse& AddPurse(int coins) {
    auto& purse = NewObject().Add<Purse>();
    purse.coins = coins;
    kits::GameLink::SetWallet(purse);
    return purse;
  }
  /// The cells that were lit, in turn.
  std::vector<std::string> WatchWalk(const UnlockRandomItemButton& button) {
    std::vector<std::string> lights;
    // A light that stays on a cell for several frames is noted once, so the list holds moves, not
    // frames.
    for (; button.walking(); RunFrames()) {
      const SceneObject* light = engine::Scenes::FindObject("Light");
      if (light && (lights.empty() || lights.back() != light->parent()->name()))
        lights.push_back(light->parent()->name());
    }
    return lights;
  }
};

TEST_F(RandomUnlock, TheLightAlternatesBetweenTwoAndLandsOnTheOther) {
  auto& button = AddButton<SubUnlockRandomItemButton>(0);
  button.autoSelectItem = false;
  button.Onclick();
  // A click during the walk is ignored; a second walk would show as further events.
  button.Onclick();
  const auto lights = WatchWalk(button);
  ASSERT_EQ(lights.size(), 17u);
  // The two candidates alternate, and the one unlocked is the other than that lit last. Without
  // automatic selection no "selected" event follows.
  EXPECT_THAT(events, ElementsAre("page 0", "unlocked " + lights[15]));
  EXPECT_NEAR(engine::Time::now(), 2.95, .15);

  // A lone candidate is selected all the same.
  button.Onclick();
  EXPECT_THAT(WatchWalk(button), ElementsAre(lights[16]));
  EXPECT_EQ(SelectedIn("Hats"), lights[16]);
  EXPECT_FALSE(button._button->object().active());
  EXPECT_FALSE(engine::Scenes::FindObject("Light"));
}

TEST_F(RandomUnlock, TheBaseButtonDrawsFromThePageOnShowInEveryCategory) {
  auto& button = AddButton<UnlockRandomItemButton>(1);
  // Crown and helmet from the first page of Hats, and the sandal from that of Fast Shoes. Turning
  // to the second page leaves the halo, though the button itself stays where it is.
  EXPECT_EQ(button.GetUnlockableItems().size(), 3u);
  shop().GetCurrentScrollView()->ChangePage(1);
  EXPECT_THAT(button.GetUnlockableItems(), ElementsAre(item("halo").shopItemUi));
}

TEST_F(RandomUnlock, OnAPageThatIsNotNamedByANumberItSellsTheFirst) {
  ExpectError("Could not get page index");
  shop().categories[0].pages[1].pageObject->SetName("Rare");
  // The second page would offer the halo; with no number in its name the button falls back to the
  // first.
  EXPECT_THAT(AddButton<SubUnlockRandomItemButton>(1).GetUnlockableItems(),
              ElementsAre(item("crown").shopItemUi, item("helmet").shopItemUi));
}

TEST_F(RandomUnlock, CoinsAreTakenOnlyForSomethingToWin) {
  auto& first = AddButton<UnlockRandomCoinItemButton>(0);
  auto& second = AddButton<UnlockRandomCoinItemButton>(1);
  first.Onclick();
  EXPECT_FALSE(first.walking()) << "there is no wallet";

  // One short of the price of 200, so the button is hidden.
  Purse& purse = AddPurse(199);
  second.Onclick();
  EXPECT_FALSE(second.walking() || second._button->object().active());

  purse.coins = 600;
  first.Onclick();
  // The coins are taken at the first click, and once: 600 becomes 400. The price then rises to
  // 400, which can still be paid.
  first.Onclick();
  WatchWalk(first);
  EXPECT_EQ(purse.coins, 400);
  EXPECT_EQ(first.Cost(), 400);
  EXPECT_TRUE(first._button->usable());

  item("halo").Unlock(false);
  EXPECT_EQ(second.Cost(), 400);
  // The halo was the last prize on this page, so the click costs nothing and the button goes away.
  second.Onclick();
  EXPECT_EQ(purse.coins, 400);
  EXPECT_FALSE(second.object().active());
}

TEST_F(RandomUnlock, AWalkWhoseScreenIsRebuiltLandsFirst) {
  AddButton<SubUnlockRandomItemButton>(0).Onclick();
  RunSeconds(1);
  // Rebuilding destroys the cells under the light, so the walk must finish at once: the prize is
  // selected and input is enabled again.
  shop().CreateItemsUI(true);
  EXPECT_NE(SelectedIn("Hats"), "cap");
  EXPECT_TRUE(engine::ui::EventSystem::Current().enabled());
}

TEST_F(RandomUnlock, EachTabHasItsOwnAdWhichPlaysOnlyForSomethingToWin) {
  publisher.notReady = {"skin_mfzs"};
  // Scaled to nothing while its ad is not ready.
  EXPECT_EQ(AddButton<UnlockRandomRewardedItemButton>(0).transform().localScale(), engine::Vec3(0));

  shop().ShowCategory(1);
  // The second page of Fast Shoes has nothing locked, so no ad is opened.
  AddButton<UnlockRandomRewardedItemButton>(1).Onclick();
  EXPECT_THAT(publisher.opened, IsEmpty());

  AddButton<UnlockRandomRewardedItemButton>(0).Onclick();
  EXPECT_THAT(publisher.opened, ElementsAre("dj_mfzs"));
  // The reward is due even though the shop has closed under the ad.
  shop().shopViewCanvas->CloseShop();
  publisher.EndAd("dj_mfzs", true);
  RunFrames();
  // The sandal was the only candidate there, so the result does not depend on chance.
  EXPECT_EQ(SelectedIn("Fast Shoes"), "sandal");
}

}  // namespace
}  // namespace Velkor::Orvan::Shop

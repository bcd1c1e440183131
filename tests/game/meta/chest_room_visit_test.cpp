/*
 * Plays visits to a chest room of nine chests and three keys, set up without a game scene around
 * it. The fixture joins a screen, a controller and a scripted ad publisher. A test shows the room,
 * clicks chests through the screen's own widgets, ends ads by hand, then reads keys, labels and
 * item flags. Time moves when a test runs frames or seconds, so what follows a click or an ad is
 * read after such a run where it needs one.
 */
#include "content/chest_room/chest_pictures.h"
#include "content/chest_room/chest_room_screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/probe.h"
#include "engine/ui/toggle.h"
#include "game/meta/chest_room/sub_chest_room_controller.h"
#include "game/meta/chest_room/sub_chest_room_ui.h"
#include "kits/preview/renderer_3d_controller.h"
#include "tests/support/analytics_log.h"
#include "tests/support/engine_test.h"
#include "tests/support/scripted_publisher.h"

namespace game {
namespace {

using namespace Velkor::Orvan::ChestRoom;
using engine::ui::CanTap;
using engine::ui::IsShown;
using engine::ui::TapWidget;
using testing::ElementsAre;

/// The room by itself, with a prize that is no shop item.
class ChestRoomVisit : public EngineTest {
 protected:
  // Nine amounts, as many as the chests, so a visit without a prize can still fill the room. 250
  // is the largest and stands once in the list, which makes the best coin reward unambiguous.
  ChestRoomVisit() {
    room.coinImg = content::CoinHeapPicture();
    room.coinAmounts = {10, 250, 15, 40, 20, 10, 15, 40, 20};
    room.Init();
  }

  // Makes a new item for each visit, so the discovered flag of an earlier visit cannot carry over.
  // The same pointer stays in `prize`, by which the tests recognise its chest.
  void ShowPrize() {
    prize = std::make_shared<ChestRoomItem>("cup", content::ChestLidPicture(), "Cup");
    room.Show(ChestRoomItems{prize});
  }

  std::vector<engine::Ref<ChestRoomItemUI>> Chests() {
    return screen.ChestsHolder->GetAllInChildren<ChestRoomItemUI>();
  }

  /// Of the closed chests, the prize's if `aimAtPrize`, or else the first.
  void OpenChest(bool aimAtPrize = false) {
    // A local list, so dropping the opened chests and moving the prize's to the front leaves the
    // screen alone. If the prize is already out, nothing matches and some closed chest is clicked;
    // with no closed chest left, `at(0)` throws.
    auto closed = Chests();
    std::erase_if(closed, [](auto& chest) { return chest->item()->hasBeenDiscovered; });
    if (aimAtPrize) std::ranges::partition(closed, [&](auto& chest) { return chest->item() == prize; });
    closed.at(0)->OnClick();
  }

  // With `watched` false the ad ends without having earned its reward, so the keys should stay
  // spent.
  void Refill(bool watched = true) {
    TapWidget(*this, "chest_room.more_keys");
    ScriptedPublisher::EndAd("gift_mfzs", watched);
    RunSeconds(0.5);
  }

  // One letter a key, in the order of the holder's children: "-KK" is three keys with the first
  // one spent.
  std::string LitKeys() {
    std::string keys;
    for (auto& key : screen.KeysHolder->GetAllInChildren<engine::ui::Toggle>()) keys += key->on() ? 'K' : '-';
    return keys;
  }

  // Members are built in the order they are declared: the publisher stands before the screen and
  // the controller, and the constructor's body finds all of them ready.
  ScriptedPublisher publisher;
  SubChestRoomUI& screen = content::BuildChestRoomScreen(NewObject(), 3);
  SubChestRoomController& room = NewObject().Add<SubChestRoomController>();
  std::shared_ptr<ChestRoomItem> prize;
};

TEST_F(ChestRoomVisit, RewardsTakeThePlacesOfTheLargestAmounts) {
  const auto listed = [](const ChestRoomItems& items) {
    std::string text;
    for (const auto& item : items) text += fmt::format("{}:{} ", item->id, item->numberOfUnits);
    return text;
  };
  const auto cup = std::make_shared<ChestRoomItem>("cup", room.coinImg, true);
  // The one reward pushes out the largest amount, 100. The others are listed from the largest down
  // but numbered from the smallest up, hence money_1 for 50 and money_0 for 20.
  EXPECT_EQ(listed(room.GenerateItemsList(cup, {100, 20, 50})), "cup:0 money_1:50 money_0:20 ");
  EXPECT_EQ(listed(room.GenerateItemsList(nullptr, {10, 40})), "money_1:40 money_0:10 ");
  // More rewards than amounts: both rewards stay and no coins are left.
  EXPECT_EQ(listed(room.SubGenerateItemsList({cup, cup}, {5})), "cup:0 cup:0 ");

  room.Show(ChestRoomItems{});
  EXPECT_EQ(Chests().size(), 9);
  RunSeconds(0.5);
  EXPECT_EQ(engine::ui::TextOf("BestReward/Number"), "250");
}

TEST_F(ChestRoomVisit, AScreenMayHaveAMoneyDisplayAndAHintThatCountsTheKeys) {
  // These parts are added by hand here, before the room is shown. The hint uses {0} twice, and
  // both places must take the number of keys.
  screen.MoneyDisplayHolder = screen.object().AddChild("Money");
  screen.moneyText = screen.MoneyDisplayHolder->Add<engine::ui::Label>();
  screen.openXChestsText = screen.object().AddChild("Hint").Add<engine::ui::Label>("{0} keys, {0} chests");
  for (const bool displayed : {false, true}) {
    room.displayMoneyAmount = displayed;
    // Shown again for each value of the flag, since the display is switched when the room is
    // shown.
    ShowPrize();
    EXPECT_EQ(screen.MoneyDisplayHolder->active(), displayed);
    EXPECT_EQ(screen.openXChestsText->text(), "3 keys, 3 chests");
  }
  room.SetMoney(1250);
  EXPECT_EQ(screen.moneyText->text(), "1250");
}

TEST_F(ChestRoomVisit, WithNothingToGiveTheRoomStaysShut) {
  ExpectError("Items List and coinAmounts are both null or empty.");
  ExpectError("No coin amounts found.");
  room.coinAmounts.clear();
  room.Show(ChestRoomItems{});
  // The form for a single prize needs amounts too: a prize with an empty list of them is refused,
  // just as no items and no amounts are above.
  room.Show(std::make_shared<ChestRoomItem>("cup", room.coinImg, true), {});
  EXPECT_FALSE(screen.object().active());
}

// Three keys open three of nine chests, so two refills are needed: 3 + 3 + 3 = 9. The event for
// enough keys has come 0 times after the first refill and once after the second.
TEST_F(ChestRoomVisit, KeysRunOutAndComeBackForAWatchedAdUntilNoChestIsLeft) {
  int enoughForAll = 0;
  room.OnChestRoomAllChestsUnlocked.Add([&] { ++enoughForAll; });
  ShowPrize();
  OpenChest();
  EXPECT_EQ(LitKeys(), "-KK");
  // Two keys are left for these three clicks, so the last click must open nothing and the count
  // stays at 3.
  for (int i = 0; i < 3; ++i) OpenChest();
  EXPECT_EQ(screen.nbChestsOpened, 3);

  Refill(false);
  EXPECT_EQ(LitKeys(), "---");
  EXPECT_EQ(engine::ui::TextOf("MoreKeys"), "x3");
  for (int refills = 0; refills < 2; ++refills) {
    Refill();
    EXPECT_EQ(LitKeys(), "KKK");
    EXPECT_EQ(enoughForAll, refills);
    EXPECT_FALSE(IsShown("chest_room.no_thanks"));
    for (int i = 0; i < 3; ++i) OpenChest();
  }

  AnalyticsLog analytics(*this);
  RunSeconds(1.5);
  // Throws away what was logged up to here, so that the later Take holds nothing but the closing
  // of the room.
  analytics.Take();
  EXPECT_FALSE(IsShown("chest_room.more_keys"));
  TapWidget(*this, "chest_room.leave");
  // The button goes dead at the first tap, before the room has finished closing, so a second tap
  // cannot close it twice.
  EXPECT_FALSE(CanTap("chest_room.leave"));
  EXPECT_THAT(
      analytics.Take(),
      ElementsAre("chest room close=1 chests opened:9 all chests opened:true best item unlocked:true"));
  RunSeconds(0.5);
  EXPECT_FALSE(screen.object().active());
}

TEST_F(ChestRoomVisit, WithNoAdReadyThePlayerCanStillLeave) {
  publisher.notReady = {"gift_mfzs"};
  ShowPrize();
  for (int i = 0; i < 3; ++i) OpenChest();
  RunSeconds(1.5);
  EXPECT_FALSE(CanTap("chest_room.more_keys"));
  TapWidget(*this, "chest_room.no_thanks");
  // The one entry is what leaving opened; the gift that was not ready never got there.
  EXPECT_THAT(publisher.opened, ElementsAre("game_in"));
}

TEST_F(ChestRoomVisit, DealingAgainKeepsOneBestRewardAndTheOpenedChestsOpen) {
  ShowPrize();
  OpenChest();
  // Dealing five times over would show up as a second best reward, a changed number of chests or
  // an opened chest closed again.
  for (int i = 0; i < 5; ++i) room.UpdateUI();
  RunSeconds(4);
  EXPECT_EQ(LitKeys(), "-KK");
  EXPECT_EQ(screen.bestRewardUI->item(), prize);
  ASSERT_EQ(Chests().size(), 9);
  for (const auto& chest : Chests()) {
    EXPECT_EQ(chest->item()->isBestReward, chest->item() == prize);
    // An opened chest's lid is faded out fully, a closed one's is fully there.
    EXPECT_EQ(chest->chestHolder->alpha(), chest->item()->hasBeenDiscovered ? 0 : 1);
  }
}

TEST_F(ChestRoomVisit, TheDrawNotTheChoiceOfChestDecidesWhenThePrizeIsFound) {
  // The whole weight lies on the second set of keys, so the first three must miss the prize even
  // though each click aims at its chest.
  room.weightsByKeySet = {0, 100, 0};
  std::array<int, 3> foundWithKey{};
  for (int visit = 0; visit < 60; ++visit) {
    ShowPrize();
    for (int key = 0; key < 3; ++key) OpenChest(true);
    ASSERT_FALSE(prize->hasBeenDiscovered);

    screen.WatchRewarded();
    ScriptedPublisher::EndAd("gift_mfzs", true);
    RunFrames();
    // Declared outside the loop because it is read after the break; 3 would mean that no key of
    // the set found the prize.
    int key = 0;
    for (; key < 3; ++key) {
      // Even visits aim at the prize's chest and odd ones take the first closed chest; the outcome
      // must not depend on it.
      OpenChest(visit % 2 == 0);
      if (prize->hasBeenDiscovered) break;
    }
    ASSERT_LT(key, 3);
    ++foundWithKey.at(key);
  }
  // An even spread of 60 visits gives 20 a key; a floor of 10 leaves room for chance.
  EXPECT_THAT(foundWithKey, testing::Each(testing::Ge(10)));
}

TEST_F(ChestRoomVisit, ASetOfKeysWithNoWeightGetsAnEvenShare) {
  ExpectError("No random weight for this set of keys");
  // The single weight covers the first set and is 0, so that set goes without the prize. The next
  // set has no entry: the error is logged, yet the set holds the prize.
  room.weightsByKeySet = {0};
  ShowPrize();
  EXPECT_FALSE(room.KeySetHasBestReward());
  room.UpdateKeySet(false);
  EXPECT_TRUE(room.KeySetHasBestReward());
}

TEST_F(ChestRoomVisit, AModelIsFilmedForAsLongAsTheRoomShowsIt) {
  // The template builds nothing, since what counts is that a model, unlike a picture, needs a
  // renderer.
  const engine::Template trophy{"Trophy", [](engine::SceneObject&) {}};
  room.Show(ChestRoomItems{std::make_shared<ChestRoomItem>("trophy", trophy, "Trophy")});
  RunFrames(3);
  EXPECT_EQ(room.renderer3D().GetActiveRenderers().size(), 1);
  room.Close();
  RunSeconds(0.5);
  EXPECT_EQ(room.renderer3D().GetActiveRenderers().size(), 0);
  // Nor is it kept for the next visit, which builds it again.
  EXPECT_TRUE(room.renderer3D().GetAllRenderers().empty());
}

}  // namespace
}  // namespace game

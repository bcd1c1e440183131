/*
 * Drives the developer scenes for held chests and for the chest shop, and checks the rows, the
 * wallet, the log and the stored chests after each step. Rows are built when a scene loads, so a
 * test launches once to have the services, changes the account, and launches again to see the
 * change. Waits are set up by moving a chest's start into the past instead of running for hours.
 * The last tests break the config, the row or the template and check that the screens stop quietly
 * or with one line.
 */
#include "engine/ui/label.h"
#include "engine/ui/probe.h"
#include "foundation/cache/data_cache.h"
#include "sdk/core/account/account.h"
#include "sdk/core/application/application_controller.h"
#include "sdk/progression/chests/chest_controller.h"
#include "sdk/progression/chests/chests_shop_template.h"
#include "sdk/progression/chests/user_chests_template.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::ui::IsShown;
using engine::ui::TextOf;
using Hullan::Template::Chests::ChestsShop::ChestsShopSceneHullan;
using Hullan::Template::Chests::UserChests::CustomChestComponent;
using Hullan::Template::Chests::UserChests::CustomUserChestsContainerComponent;
using Velkor::DataCache;
using Velkor::Services::MetaGame::Chest::ChestController;
using Velkor::Services::MetaGame::Chest::ChestSlots;
using Velkor::Services::MetaGame::Chest::UserChest;
using Velkor::Services::MetaGame::Shop::CURRENCY;

/// The developer scenes of chests, on the shipped catalogue, whose golden chest waits 4 hours.
class ChestScreens : public GameTest {
 protected:
  // The live list of the account, fetched anew at each call, so a test that taps or reloads reads
  // the present state.
  static Velkor::RecordList<UserChest>& Held() { return ChestController::GetMine()->UserChests; }
  /// A closed golden chest in the slots, as the chest shop puts it there.
  void HoldGoldenChest() {
    const auto chest = Await(ChestController::GetChest("golden_chest"));
    // The chest arrives some frames after the call, so this waits for the list to grow by one.
    // Counting from `before` lets a test hold several chests.
    const std::size_t before = Held().size();
    ChestController::UnlockClosed(chest, 1);
    WaitUntil([&] { return Held().size() == before + 1; });
  }
  /// Activated long enough ago that only `left` of its wait remains.
  static void Activate(const std::shared_ptr<UserChest>& chest, std::chrono::milliseconds left) {
    // The start is put back by the part of the wait already over. With 4 hours, 14,400,000 ms, and
    // 3,500 ms left, the chest was activated 14,396,500 ms ago.
    chest->SetActivatedAt(DataCache::GetTimeStamp() -
                          static_cast<double>(chest->ActivationTime - left.count()));
    ChestSlots::Save(ChestController::GetMine());
  }
  /// The seconds of the wait that the row shows.
  static int SecondsShown() {
    // The text ends like "03h:59m:57s": the two characters before the final "s" are the seconds,
    // here 57. Hours and minutes are ignored, so two readings can be compared only within the same
    // minute.
    const std::string text = TextOf("UserChest/TimeRemaining");
    return std::stoi(text.substr(text.size() - 3, 2));
  }
};

TEST(ChestDurations, ShowTheHoursOfTheDayAndTwoDigitsEach) {
  struct Case {
    std::chrono::milliseconds duration;
    const char* short_;
    const char* long_;
  };
  // 5,400,000 ms is 90 minutes and 3,725,000 ms is 1 h 2 min 5 s. Whole days are dropped, so 26
  // hours read as 02h, and fractions are cut off, not rounded: 999 ms past 23:59:59 stay in that
  // second.
  for (const Case& c :
       {Case{5'400'000ms, "01h:30m", "01h:30m:00s"}, Case{3'725'000ms, "01h:02m", "01h:02m:05s"},
        Case{26h, "02h:00m", "02h:00m:00s"}, Case{0ms, "00h:00m", "00h:00m:00s"},
        Case{23h + 59min + 59s + 999ms, "23h:59m", "23h:59m:59s"}}) {
    EXPECT_EQ(CustomChestComponent::HoursAndMinutes(c.duration), c.short_);
    EXPECT_EQ(CustomChestComponent::HoursMinutesAndSeconds(c.duration), c.long_);
  }
}

TEST_F(ChestScreens, AClosedChestShowsItsWaitAndPriceAndItsButtonsCarryItThroughToAnOpening) {
  Launch("ChestsTest");
  HoldGoldenChest();
  // The scene already open was built without the chest; a second launch builds its row.
  Launch("ChestsTest");
  EXPECT_EQ(TextOf("UserChest/TimeBeforeUnlockFree"), "04h:00m");
  // Four hours are 240 minutes and cost 24, one for each ten minutes. So the price falls along
  // with the wait, as the 23 further down shows.
  EXPECT_EQ(TextOf("UserChest/CurrencyToOpen"), "24");
  EXPECT_TRUE(IsShown("UserChest/Activate"));
  EXPECT_TRUE(IsShown("UserChest/Open"));
  EXPECT_FALSE(IsShown("UserChest/Claim"));
  EXPECT_FALSE(IsShown("UserChest/Accelerate"));
  EXPECT_FALSE(IsShown("UserChest/TimeRemaining"));

  TapOn("UserChest/Activate");
  EXPECT_TRUE(Held().at(0)->IsActivated());
  EXPECT_FALSE(IsShown("UserChest/Activate"));
  EXPECT_TRUE(IsShown("UserChest/Accelerate"));
  EXPECT_EQ(TextOf("UserChest/TimeRemaining"), "Need to wait : 04h:00m:00s");

  // Ten minutes off, shown at the next second's refresh.
  TapOn("UserChest/Accelerate", 1.1);
  EXPECT_THAT(TextOf("UserChest/TimeRemaining"), testing::StartsWith("Need to wait : 03h:49m:5"));
  EXPECT_EQ(TextOf("UserChest/CurrencyToOpen"), "23");

  // Short of premium currency, the row stays as it was.
  SetWallet(CURRENCY::PREMIUM, 10);
  TapOn("UserChest/Open", .2);
  EXPECT_EQ(CountLogged("You don't have enough PREMIUM"), 1);
  EXPECT_TRUE(IsShown("UserChest"));
  EXPECT_EQ(Held().size(), 1u);

  SetWallet(CURRENCY::PREMIUM, 30);
  TapOn("UserChest/Open", .2);
  EXPECT_EQ(CountLogged("YEAHH ! Open chest with currency"), 1);
  EXPECT_EQ(CountLogged("Offered product : "), 2);
  EXPECT_FALSE(IsShown("UserChest"));
  // 30 less the reduced price of 23, not the 24 asked at first.
  EXPECT_EQ(Wallet(CURRENCY::PREMIUM), 7);
  EXPECT_TRUE(Held().empty());
}

TEST_F(ChestScreens, AChestCountsDownOnRealTimeWhileGameTimeStandsStillThenIsClaimedAndGone) {
  Launch("ChestsTest");
  HoldGoldenChest();
  // Three and a half seconds leave time to see the row counting before the claim button comes.
  Activate(Held().at(0), 3500ms);
  Launch("ChestsTest");
  auto& row = Find<CustomChestComponent>();
  EXPECT_FALSE(IsShown("UserChest/Claim"));

  // Half way between two refreshes, whatever the start took.
  engine::Time::SetScale(0);
  RunSeconds(.5);
  const int shown = SecondsShown();
  EXPECT_GT(shown, 0);
  RunSeconds(1);
  EXPECT_EQ(SecondsShown(), shown - 1);
  // One second has passed since `shown` was read, so that many seconds more are enough for the
  // countdown to reach its end.
  ASSERT_TRUE(RunUntil([] { return IsShown("UserChest/Claim"); }, shown));
  EXPECT_EQ(TextOf("UserChest/TimeRemaining"), "Need to wait : 00h:00m:00s");
  // The price ends at 0 together with the wait, while the button to pay it is hidden.
  EXPECT_EQ(row.nbCurrencyToOpen->text(), "0");
  for (const char* gone : {"UserChest/Open", "UserChest/Accelerate", "UserChest/Activate"}) {
    EXPECT_FALSE(IsShown(gone)) << gone;
  }

  TapOn("UserChest/Claim", .2);
  EXPECT_EQ(CountLogged("YEAHH ! Open chest with Claim method"), 1);
  EXPECT_EQ(CountLogged("Offered product : "), 2);
  EXPECT_FALSE(IsShown("UserChest"));
  EXPECT_TRUE(Held().empty());

  // Gone for good, while what the container held before its rows stays.
  Launch("ChestsTest");
  EXPECT_FALSE(IsShown("UserChest"));
  EXPECT_TRUE(IsShown("ChestsTest/Chests/Header"));
}

TEST_F(ChestScreens, ACountdownKeepsGoingAfterTheClockIsPutBack) {
  Launch("ChestsTest");
  HoldGoldenChest();
  Activate(Held().at(0), 1h);
  // The chest was started 3 hours ago; with the clock a day back, that start lies 21 hours ahead
  // of it.
  host().utcSeconds -= 24 * 3600;
  Launch("ChestsTest");
  // The whole wait again, from the moment the row saw the clock behind its start.
  RunSeconds(.5);
  EXPECT_THAT(TextOf("UserChest/TimeRemaining"), testing::StartsWith("Need to wait : 03h:59m:"));
  const int shown = SecondsShown();
  // The seconds stand in the high fifties here, so taking off two does not cross a minute.
  RunSeconds(2);
  EXPECT_EQ(SecondsShown(), shown - 2);
  // In milliseconds: more than 14,340,000 must remain, the full 4 hours less one minute. The chest
  // itself has to start over, not just the text of its row.
  EXPECT_GT(Held().at(0)->GetTimeRemaining(), 4 * 3'600'000 - 60'000);
}

TEST_F(ChestScreens, WithoutAPositiveTimePerCurrencyThePricesStayEmpty) {
  Launch("ChestsTest");
  HoldGoldenChest();
  HoldGoldenChest();
  // One chest stays closed and the other counts down, so both kinds of row are tried with each
  // setting.
  Activate(Held().at(1), 1h);
  const Velkor::JSONObject& module =
      *Velkor::ApplicationController::Application()->ModulesConfig.Find("chests");
  // The setting is missing, then zero, then negative. None of them can be used to turn a wait into
  // a price.
  for (const std::optional<double> timePerCurrency :
       {std::optional<double>(), std::optional(0.0), std::optional(-5.0)}) {
    if (timePerCurrency) {
      module.Set("timePerCurrency", *timePerCurrency);
    } else {
      module.Remove("timePerCurrency");
    }
    engine::Scenes::Load("ChestsTest");
    // Long enough for a refresh of the counting row, which must not fill in the price either.
    // Three rounds of 1.5 seconds take 4.5 in all, so the seconds of the second chest still begin
    // with a 5.
    RunSeconds(1.5);
    const auto rows = engine::Scenes::ActiveRoot().GetAllInChildren<CustomChestComponent>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->nbTimeBeforeUnlockFree->text(), "04h:00m");
    EXPECT_EQ(rows[0]->nbCurrencyToOpen->text(), "");
    EXPECT_THAT(rows[1]->nbTimeRemaining->text(), testing::StartsWith("Need to wait : 00h:59m:5"));
    EXPECT_EQ(rows[1]->nbCurrencyToOpen->text(), "");
  }
}

TEST_F(ChestScreens, ARowStopsCountingOnceItIsDisabledOrGone) {
  Launch("ChestsTest");
  HoldGoldenChest();
  HoldGoldenChest();
  Activate(Held().at(0), 1h);
  Activate(Held().at(1), 1h);
  Launch("ChestsTest");
  auto rows = engine::Scenes::ActiveRoot().GetAllInChildren<CustomChestComponent>();
  ASSERT_EQ(rows.size(), 2u);
  // Copied out of the rows, because the second is still asked whether it runs after its scene, and
  // the row with it, is gone.
  const Velkor::Sequence first = *rows[0]->_sequence;
  const Velkor::Sequence second = *rows[1]->_sequence;
  ASSERT_TRUE(first.IsRunning() && second.IsRunning());

  rows[0]->SetEnabled(false);
  const std::string shown = rows[0]->nbTimeRemaining->text();
  RunSeconds(2.2);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_EQ(rows[0]->nbTimeRemaining->text(), shown);
  // Enabling the row again does not start its old countdown, while the other row's has run on
  // untouched.
  rows[0]->SetEnabled(true);
  RunSeconds(1.1);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_TRUE(second.IsRunning());

  engine::Scenes::Load("SoundTest");
  RunSeconds(1.1);
  EXPECT_FALSE(second.IsRunning());
}

TEST_F(ChestScreens, ABuyInTheChestShopPaysOnePriceAndMovesTheWalletLabel) {
  Launch("ChestShopTest");
  SetWallet(CURRENCY::PREMIUM, 30);
  // Launched again after the wallet is set, so that the label is drawn from the 30.
  Launch("ChestShopTest");
  EXPECT_EQ(TextOf("ChestShopTest/Wallet/Money"), "30 premium");
  const auto golden = Await(ChestController::GetChest("golden_chest"));
  const int price = golden->GetPrice(CURRENCY::PREMIUM);
  // With a price of 0 the label would not move, and the checks below would prove nothing.
  ASSERT_GT(price, 0);
  EXPECT_EQ(TextOf("ChestOffer/Name"), golden->Name);
  EXPECT_EQ(TextOf("ChestOffer/Price"), fmt::format("Buy for {} premium", price));

  TapOn("ChestOffer/Buy", .2);
  EXPECT_EQ(CountLogged("YES ! Buy " + golden->Name), 1);
  EXPECT_EQ(CountLogged("Offer product : "), 2);
  EXPECT_EQ(TextOf("ChestShopTest/Wallet/Money"), fmt::format("{} premium", 30 - price));
  // A bought chest is opened at once and gives its two products; it never takes a slot. Unlock,
  // further down, is what puts a chest there.
  EXPECT_TRUE(Held().empty());

  // Too little left: nothing is paid, and the label stays.
  TapOn("ChestOffer/Buy", .2);
  EXPECT_EQ(CountLogged("You don't have enough PREMIUM"), 1);
  EXPECT_EQ(TextOf("ChestShopTest/Wallet/Money"), fmt::format("{} premium", 30 - price));

  TapOn("ChestShopTest/Earn", .2);
  // Earn adds 100 to what the first purchase left: 30 - price + 100.
  EXPECT_EQ(TextOf("ChestShopTest/Wallet/Money"), fmt::format("{} premium", 130 - price));
  TapOn("ChestOffer/Unlock", .2);
  ASSERT_EQ(Held().size(), 1u);
  EXPECT_EQ(Held().at(0)->ProductId, golden->ProductId);
  EXPECT_EQ(CountLogged("YES ! Unlock "), 1);
}

// Two chests are held, so that one row and one message show the build stopping at the first
// failure instead of repeating it for the second chest.
TEST_F(ChestScreens, AMissingTemplateOrComponentStopsTheBuildWithOneLine) {
  Launch("ChestsTest");
  HoldGoldenChest();
  HoldGoldenChest();
  const engine::Template bare{"Bare", [](engine::SceneObject&) {}};
  struct Case {
    engine::Template prefab;
    const char* message;
    int rows;
  };
  // An empty template fails before a row is made. The bare one is first copied into the container
  // and then found to lack its component, so one child remains.
  for (const Case& c : {Case{{}, "Chest Prefab was not defined", 0},
                        Case{bare, "The Chest Prefab does not have a ChestComponent script attached", 1}}) {
    ExpectError(c.message);
    auto& object = NewObject("Container");
    auto& container = object.Add<CustomUserChestsContainerComponent>();
    // The fields are filled before a frame runs, as the container builds its rows in the frames
    // that follow.
    container.ChestsContainer = object;
    container.ChestPrefab = c.prefab;
    // The undefined prefab gives the same message in both loops, so the new line is counted from
    // here.
    const int before = CountLogged(c.message);
    RunFrames(3);
    EXPECT_EQ(CountLogged(c.message), before + 1);
    EXPECT_EQ(object.childCount(), c.rows);
  }

  for (const Case& c :
       {Case{{}, "Chest Prefab was not defined", 0},
        Case{bare, "The Chest Shop Prefab does not have a ChestShopComponent script attached", 1}}) {
    ExpectError(c.message);
    auto& object = NewObject("Shop");
    auto& shop = object.Add<ChestsShopSceneHullan>();
    shop.ChestsContainer = object;
    shop.ChestPrefab = c.prefab;
    const int before = CountLogged(c.message);
    RunFrames(3);
    EXPECT_EQ(CountLogged(c.message), before + 1);
    EXPECT_EQ(object.childCount(), c.rows);
  }
}

}  // namespace
}  // namespace game

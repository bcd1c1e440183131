/*
 * Runs the daily-reward screen on chosen days by setting the host's clock and launching the scene
 * anew. Progress carries over from launch to launch, so a run of launches plays out a series that
 * is claimed, left waiting or broken by a skipped day. The state of the list is read as a short
 * string of letters taken from the colours and buttons on show, and compared before and after
 * taps. The pop-ups for restoring, resetting and claiming all are worked through their own
 * buttons. The last tests take away the data, the template or a row.
 */
#include <chrono>

#include "content/services/daily_reward_templates.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/probe.h"
#include "engine/ui/widget.h"
#include "sdk/core/account/account.h"
#include "sdk/progression/daily_rewards/template/custom_daily_reward_component.h"
#include "sdk/progression/daily_rewards/template/custom_daily_reward_popups.h"
#include "sdk/progression/daily_rewards/template/custom_daily_rewards_container_component.h"
#include "sdk/shop/money/money_controller.h"
#include "sdk/shop/shop_controller.h"
#include "tests/game/game_test.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::ui::IsShown;
using engine::ui::TextOf;
using Velkor::Services::MetaGame::Shop::CURRENCY;
using Velkor::Services::MetaGame::Shop::ShopController;
using Velkor::Template::DailyRewards::CustomDailyRewardComponent;
using Velkor::Template::DailyRewards::CustomDailyRewardsContainerComponent;
using STATE = Velkor::Services::MetaGame::DailyRewards::Model::DailyRewardProduct::STATE;

// Looks compares these for exact equality, so they must match the colours of the row template to
// the last digit.
constexpr Color kClaimable = Color::Hex(0x20bf6b);
constexpr Color kGrey{.5f, .5f, .5f, 1};
constexpr Color kMissed = Color::Hex(0xb33939);

/// The developers' daily-reward screen over the shipped week of rewards, on days of March 2024.
class DailyRewardsScreen : public GameTest {
 protected:
  DailyRewardsScreen() { AllowError("Failed to init the SDK with account creation"); }

  /// Starts the scene at noon of that day.
  void LaunchOn(int day) {
    using namespace std::chrono;
    // Noon keeps twelve hours to midnight on both sides, so a shift of a few hours does not change
    // the day. For day 10 this comes to 1,710,072,000 seconds.
    const auto noon = local_days(2024y / 3 / day) + 12h;
    host().utcSeconds = static_cast<double>(duration_cast<seconds>(noon.time_since_epoch()).count());
    Launch("DailyRewardsTest");
  }
  /// Claims each day as it comes, from day 10 on.
  void ClaimDays(int days) {
    // The same number picks the date and the row: 0 is 10 March and the first row, 1 is 11 March
    // and the second.
    for (int day = 0; day < days; ++day) {
      LaunchOn(10 + day);
      TapClaim(day);
    }
  }

  // Looked up by name at each call, because a restore or a reset draws the list again and the old
  // rows are gone.
  static SceneObject& Row(int index) { return engine::Scenes::FindObject("DailyRewards")->Child(index); }
  static int Rows() { return engine::Scenes::FindObject("DailyRewards")->childCount(); }
  static SceneObject& Part(int row, std::string_view name) { return *Row(row).FindDescendant(name); }
  static Color ClaimColor(int row) { return Part(row, "ClaimButton").Require<engine::ui::Image>().color(); }
  static Color Background(int row) {
    return Part(row, "DailyRewardRow").Require<engine::ui::Image>().color();
  }
  // Asks for the whole chain of parents, so a button inside a hidden part counts as hidden.
  static bool ClaimShown(int row) { return Part(row, "ClaimButton").activeInHierarchy(); }
  static STATE State(int row) {
    return Row(row).Require<CustomDailyRewardComponent>().DailyRewardProduct->State;
  }
  /// One letter a row, as it shows: to claim, Claimed, missed, or "-" when not reachable yet.
  static std::string Looks() {
    // Goes by what is drawn, not by the product's state, so a row that was not repainted is
    // noticed. After two claims and a skipped day it gives "CCM----". A button in neither known
    // colour gives "?", which matches no expected string.
    std::string looks;
    for (int row = 0; row < Rows(); ++row) {
      if (Background(row) == kMissed && !ClaimShown(row))
        looks += 'M';
      else if (!ClaimShown(row))
        looks += '-';
      else if (ClaimColor(row) == kClaimable)
        looks += 'A';
      else
        looks += ClaimColor(row) == kGrey ? 'C' : '?';
    }
    return looks;
  }
  void TapClaim(int row) {
    // Tapped by its place in the window, since the buttons of all rows have the same name.
    Tap(engine::ui::Widget::Of(Part(row, "ClaimButton")).windowRect().centre());
    RunSeconds(.3);
  }
  void FillWallets() {
    for (const CURRENCY currency : {CURRENCY::COINS, CURRENCY::PREMIUM, CURRENCY::SOFT}) {
      Await(Velkor::Services::MetaGame::Money::MoneyController::SetWalletBalance(currency, 1000));
    }
  }
  int Owned(const char* category, const char* product) {
    return Await(ShopController::GetProduct(category, product))->Quantity;
  }
};

TEST_F(DailyRewardsScreen, TheFirstVisitShowsAWeekAndAClaimTurnsOnlyItsButtonGrey) {
  LaunchOn(10);
  ASSERT_EQ(Rows(), 7);
  for (int row = 0; row < 7; ++row) {
    EXPECT_EQ(Part(row, "Day").Require<engine::ui::Label>().text(), fmt::format("Day {}", row + 1));
  }
  EXPECT_EQ(Looks(), "A------");
  EXPECT_EQ(Part(0, "Name").Require<engine::ui::Label>().text(), "Head start");
  EXPECT_TRUE(Part(0, "Name").activeInHierarchy());
  EXPECT_FALSE(Part(1, "Name").activeInHierarchy());
  EXPECT_FALSE(IsShown("DailyClaimAllPopup"));
  EXPECT_FALSE(IsShown("DailyResetOrRestore"));

  // A reference that turns false once its object is destroyed, which tells a repainted row from a
  // list drawn anew.
  const engine::Ref<SceneObject> first = Row(0);
  const int before = Owned("boosts", "head_start");
  TapClaim(0);
  EXPECT_EQ(Looks(), "C------");
  EXPECT_EQ(State(0), STATE::CLAIMED);
  EXPECT_EQ(Owned("boosts", "head_start"), before + 1);
  EXPECT_TRUE(first) << "a claim does not draw the list again";
  // The row must still hold the very product that the controller lists, not a copy that a later
  // claim would leave behind.
  EXPECT_EQ(Row(0).Require<CustomDailyRewardComponent>().DailyRewardProduct,
            Await(Velkor::Services::MetaGame::DailyRewards::DailyRewardController::GetList()).at(0));

  LaunchOn(11);
  EXPECT_EQ(Looks(), "CA-----");
  EXPECT_EQ(Part(1, "Name").Require<engine::ui::Label>().text(), "Double coins");
}

TEST_F(DailyRewardsScreen, TapsOnADayClaimedOrBeingClaimedAskNothing) {
  LaunchOn(10);
  const int before = Owned("boosts", "head_start");
  // The place is worked out once, so the second tap follows with no frame run in between and lands
  // while the first claim is still under way. The third tap, after the wait, hits a day already
  // claimed.
  const engine::Vec2 claim = engine::ui::Widget::Of(Part(0, "ClaimButton")).windowRect().centre();
  Tap(claim);
  Tap(claim);
  RunSeconds(.3);
  TapClaim(0);
  EXPECT_EQ(Looks(), "C------");
  EXPECT_EQ(Owned("boosts", "head_start"), before + 1);
  // One head start more could also mean that the extra claims were sent and refused; no such line
  // in the log shows that they were not sent.
  EXPECT_EQ(CountLogged("not claimable"), 0);
}

TEST_F(DailyRewardsScreen, ABrokenSeriesIsRestoredForItsPriceAndTheListDrawnAgain) {
  ClaimDays(2);
  // Days 10 and 11 are claimed and day 12 is skipped, so the third row is the missed one on day
  // 13.
  LaunchOn(13);
  EXPECT_EQ(Looks(), "CCM----");
  EXPECT_EQ(Background(0), Background(3));
  ASSERT_TRUE(IsShown("DailyResetOrRestore"));

  TapOn("DailyResetOrRestore/RestoreButton", .5);
  ASSERT_TRUE(IsShown("DailyRestorePopup"));
  EXPECT_EQ(TextOf("DailyRestorePopup/CoinsButton/Price"), "200");
  EXPECT_EQ(TextOf("DailyRestorePopup/PremiumCurrencyButton/Price"), "5");
  EXPECT_FALSE(IsShown("DailyRestorePopup/SoftCurrencyButton")) << "its price is not active";
  EXPECT_FALSE(IsShown("DailyRestorePopup/IAPButton"));

  // Tried first without the 200 coins. The series must stay broken and the pop-up open for another
  // choice.
  TapOn("DailyRestorePopup/CoinsButton", .5);
  EXPECT_TRUE(IsShown("DailyRestorePopup")) << "a short wallet leaves the pop-up open";
  EXPECT_EQ(Looks(), "CCM----");

  FillWallets();
  const engine::Ref<SceneObject> first = Row(0);
  TapOn("DailyRestorePopup/CoinsButton", .5);
  EXPECT_FALSE(IsShown("DailyRestorePopup"));
  EXPECT_FALSE(IsShown("DailyResetOrRestore"));
  EXPECT_FALSE(first) << "the list is drawn again";
  EXPECT_EQ(Looks(), "CCA----");
  // 1000 less the price of 200, taken once although the button was tapped twice.
  EXPECT_EQ(Wallet(CURRENCY::COINS), 800);
}

TEST_F(DailyRewardsScreen, ABrokenSeriesStartsAgainFromDayOneOnceTheResetIsConfirmed) {
  ClaimDays(3);
  // Days 10 to 12 are claimed and day 13 is missed, which marks the fourth row.
  LaunchOn(15);
  EXPECT_EQ(Looks(), "CCCM---");
  TapOn("DailyResetOrRestore/ResetButton", .5);
  ASSERT_TRUE(IsShown("DailyResetPopup"));
  TapOn("DailyResetPopup/CancelButton", .5);
  EXPECT_FALSE(IsShown("DailyResetPopup"));
  EXPECT_TRUE(IsShown("DailyResetOrRestore")) << "a cancelled choice leaves the chooser open";

  // A second showing takes the place of the first, which then never settles.
  auto& reset = Find<Velkor::Template::DailyRewards::CustomDailyRewardResetPopupComponent>();
  const auto earlier = reset.Show();
  // Opens the same pop-up by way of the chooser, while the showing before it is still unanswered.
  Find<Velkor::Template::DailyRewards::CustomDailyRewardResetOrRestoreComponent>().ChooseReset();
  TapOn("DailyResetPopup/ResetButton", .5);
  EXPECT_TRUE(earlier.pending());
  EXPECT_FALSE(IsShown("DailyResetPopup"));
  EXPECT_FALSE(IsShown("DailyResetOrRestore"));
  // Day 15 is now day one: the three claimed rows are cleared along with the missed one.
  EXPECT_EQ(Looks(), "A------");
}

TEST_F(DailyRewardsScreen, AWeekLeftUnclaimedOpensTheClaimAllWhichGrantsItAll) {
  // Opening the screen daily without claiming does not break the series: the days stay claimable
  // and pile up. Six launches are not enough for the pop-up; the seventh, on day 16, fills the
  // week.
  for (int day = 10; day < 16; ++day) LaunchOn(day);
  EXPECT_FALSE(IsShown("DailyClaimAllPopup"));
  const int before = Owned("boosts", "head_start");
  LaunchOn(16);
  EXPECT_EQ(Looks(), "AAAAAAA");
  ASSERT_TRUE(IsShown("DailyClaimAllPopup"));
  TapOn("DailyClaimAllPopup/ClaimAllButton", .5);
  EXPECT_FALSE(IsShown("DailyClaimAllPopup"));
  EXPECT_EQ(Looks(), "CCCCCCC");
  // The claim of the whole week adds six head starts, in lots of 1, 2 and 3.
  EXPECT_EQ(Owned("boosts", "head_start"), before + 1 + 2 + 3);
}

TEST_F(DailyRewardsScreen, WithoutItsFileTheScreenStaysEmptyAndSaysWhy) {
  engine::TemporaryFolder package;
  // The file is removed from a copy, so the shipped assets stay whole for the other tests. The
  // host must be pointed at the copy before the launch.
  copy(host().assets, package.path(), std::filesystem::copy_options::recursive);
  std::filesystem::remove(package.path() / "streaming" / "daily_rewards.json");
  host().assets = package.path();
  LaunchOn(10);
  EXPECT_EQ(Rows(), 0);
  EXPECT_GE(CountLogged("No daily rewards to show"), 1);
  // An empty list has no unclaimed day, and it must not pass for a week that is ready to be
  // claimed in full.
  EXPECT_FALSE(IsShown("DailyClaimAllPopup"));
}

TEST_F(DailyRewardsScreen, AListWithoutItsTemplateOrItsComponentStopsWithOneLine) {
  LaunchOn(10);
  // Builds a list of its own beside the launched scene and returns how many rows it came to. The
  // fields are set before time runs, as the container reads them when it starts.
  const auto build = [&](engine::Template row) {
    SceneObject& list = NewObject("List");
    auto& container = list.Add<CustomDailyRewardsContainerComponent>();
    container.DailyRewardsContainer = list.AddChild("Rows");
    container.DailyRewardPrefab = std::move(row);
    RunSeconds(1);
    return list.FindChild("Rows")->childCount();
  };
  ExpectError("Daily Rewards Prefab was not defined");
  EXPECT_EQ(build({}), 0);
  ExpectError("The Daily Reward Prefab does not have a DailyRewardComponent script attached");
  // No row is left behind here, and the message comes once although the week has seven rewards.
  EXPECT_EQ(build({"Bare", [](SceneObject&) {}}), 0);
  EXPECT_EQ(CountLogged("does not have a DailyRewardComponent"), 1);
}

TEST_F(DailyRewardsScreen, ARowGoneBeforeItsNameAndIconComeIsLeftAlone) {
  // Started without the scene, so that the rows can be caught before the shop has answered. The
  // container is then set up and started by hand.
  StartEngine();
  app::SetUp();
  SceneObject& list = NewObject("List");
  auto& container =
      list.Add<Velkor::Services::MetaGame::DailyRewards::Scenix::DailyRewardsContainerComponent>();
  container.DailyRewardsContainer = list.AddChild("Rows");
  container.DailyRewardPrefab = content::DailyRewardRowTemplate();
  container.Init();
  ASSERT_TRUE(RunUntil([&] { return list.FindChild("Rows")->childCount() == 7; }));
  SceneObject& first = list.FindChild("Rows")->Child(0);
  // The shop's catalogue is read on a later frame.
  ASSERT_EQ(first.FindDescendant("Name")->Require<engine::ui::Label>().text(), "");
  first.DestroyNow();
  // Gives the late answer time to come for a row that no longer exists; the other six must be left
  // standing.
  RunSeconds(1);
  EXPECT_EQ(list.FindChild("Rows")->childCount(), 6);
}

}  // namespace

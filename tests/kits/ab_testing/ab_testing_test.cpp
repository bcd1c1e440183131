/*
 * Checks how a player gets a group in an A/B test: it is drawn by weight, stored, reported once,
 * and answered from the store afterwards. The configurations live on a shared instance, and tests
 * alter the one that Configure returns. StartEngine plays the part of a new run, after which the
 * tests configure again while the stored group remains.
 */
#include "kits/ab_testing/ab_testing.h"

#include "sdk/core/account/user_data_infos.h"
#include "tests/support/analytics_log.h"
#include "tests/support/engine_test.h"

namespace Velkor::Orvan::ABTesting {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

class AbTests : public EngineTest {
 protected:
  /// Group "A" can only be had without a draw.
  static ABTestingConfig& Configure() {
    auto& tests = ABTesting::Instance().ABTestingConfigs;
    tests = {{.ABTestName = "Colour", .groups = {{0, 0}, {1, 5}}}};
    // The reference is valid until the list is next assigned, so tests fetch it anew after
    // Configure runs again.
    return tests.front();
  }
  static std::string Group() { return ABTesting::Instance().GetGroup("Colour"); }
  static std::string Stored() { return ABTesting::GetABGroupDataCache("Colour"); }
};

TEST_F(AbTests, AGroupIsReportedOnceAndKeptForGood) {
  AnalyticsLog analytics(*this);
  Configure();
  EXPECT_EQ(Group(), "B");
  EXPECT_EQ(Group(), "B");
  EXPECT_EQ(ABTesting::Instance().GetGroup("colour"), "");
  EXPECT_THAT(analytics.Take(), ElementsAre("ab Colour B=1"));

  StartEngine();
  // B is no longer offered, yet the stored group still answers.
  Configure().groups = {{"Other", 1}};
  EXPECT_EQ(Group(), "B");
  // Choosing a group that is not configured fails and also drops the stored one, so the next
  // request draws again.
  EXPECT_FALSE(ABTesting::Instance().SetMyGroup("Colour", "B"));
  EXPECT_EQ(Group(), "Other");
}

TEST_F(AbTests, GroupsAreLetteredForAsLongAsTheAlphabetLasts) {
  for (auto [index, name] : {std::pair{-3, "A"}, {25, "Z"}, {26, "OTHER"}})
    EXPECT_EQ(ABTestingConfig::Group(index, 1).groupName, name);
}

TEST_F(AbTests, DrawsOfOneInstantAreIndependentAndFollowTheWeights) {
  auto& tests = ABTesting::Instance();
  int heavy = 0;
  for (int i = 0; i < 400; ++i) {
    // A new test name each round keeps a stored group from answering in place of a draw. Weights 1
    // and 3 make about 300 of 400 heavy.
    tests.ABTestingConfigs = {{.ABTestName = std::to_string(i), .groups = {{"Light", 1}, {"Heavy", 3}}}};
    heavy += tests.GetGroup(std::to_string(i)) == "Heavy";
  }
  EXPECT_NEAR(heavy, 300, 30);
}

TEST_F(AbTests, OnlyPlayersOfAnEarlierRunGetTheOldUsersGroup) {
  for (const char* expected : {"B", "A"}) {
    ABTestingConfig& test = Configure();
    test.forceGroupToOldUser = true;
    // Counted from 1, so this means A.
    test.indexOldUserGroup = 1;
    EXPECT_EQ(Group(), expected);
    // Clears the stored B, so the second run must decide afresh.
    ABTesting::Instance().SetMyGroup("Colour", "");
    StartEngine();
  }
}

TEST_F(AbTests, AFinishedTestKeepsTheGroupsOrImposesOne) {
  auto& end = Configure().finishedConfig;
  end = {.isABTestFinished = true, .keepTheirGroups = true};
  EXPECT_EQ(Group(), "");
  ABTesting::Instance().SetMyGroup("Colour", "A");
  EXPECT_EQ(Group(), "A");

  // Also counted from 1: 3 means index 2, which two groups lack, so the stored A is left alone.
  // The value 2 below imposes B and overwrites it.
  end = {.isABTestFinished = true, .indexKeepedGroup = 3};
  EXPECT_EQ(Group(), "");
  EXPECT_EQ(CountLogged("Group index 2 does not exist in AB testing Colour"), 1);
  EXPECT_EQ(Stored(), "A");
  end.indexKeepedGroup = 2;
  EXPECT_EQ(Group(), "B");
  EXPECT_EQ(Stored(), "B");
}

TEST_F(AbTests, AWrongConfigurationStoresNothing) {
  sdk::UserDataInfos::Instance().IsFirstSession = false;
  ABTestingConfig& test = Configure();
  test.groups = {{"A", 0}};
  EXPECT_THAT(Group, ThrowsMessage<std::exception>(StrEq("You need to add groups in your AB test : Colour")));
  // The sum is still positive, but a negative weight is refused by itself.
  test.groups = {{"A", 5}, {"B", -1}};
  EXPECT_THROW(Group(), std::invalid_argument);

  test.forceGroupToOldUser = true;
  test.indexOldUserGroup = 3;
  EXPECT_THAT(Group, ThrowsMessage<std::exception>(StrEq("Group index 2 does not exist in AB test Colour")));
  // Zero means that no group was selected, so none is given or stored.
  test.indexOldUserGroup = 0;
  EXPECT_EQ(Group(), "");
  EXPECT_EQ(Stored(), "");

  ExpectError("You need to select a group for the old users for AB test : Colour");
  RunFrames();
}

}  // namespace
}  // namespace Velkor::Orvan::ABTesting

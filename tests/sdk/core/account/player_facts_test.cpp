/*
 * Checks two facts about the player, staff membership and the first session, by changing what the
 * test host reports and asking again.
 */
#include "foundation/cache/data_cache.h"
#include "sdk/core/account/user_data_infos.h"
#include "sdk/core/account/velkorer_checker.h"
#include "tests/support/engine_test.h"

namespace sdk {
namespace {

using PlayerFacts = EngineTest;
using Velkor::Services::ExternalServices::VelkorerChecker::IsVelkorer;

// The listed "ada" counts as staff from any source here. "Ada" does not match the list, so the
// comparison heeds case, and she passes only where everyone does.
TEST_F(PlayerFacts, StaffAreThoseBelowTheStoreAndThoseListed) {
  WriteSettings(R"({"staffAccounts": ["ada"]})");
  for (auto [source, everyone] : {std::pair{"editor", true},
                                  {"developer", true},
                                  {"adhoc", true},
                                  {"store", false},
                                  {"enterprise", false}}) {
    host().deviceInfo.installSource = source;
    EXPECT_EQ(IsVelkorer(""), everyone) << source;
    EXPECT_EQ(IsVelkorer("Ada"), everyone) << source;
    EXPECT_TRUE(IsVelkorer("ada")) << source;
  }
}

TEST_F(PlayerFacts, OnlyTheFirstRunIsAFirstSessionAndItsVersionStays) {
  EXPECT_TRUE(UserDataInfos::Instance().IsFirstSession);
  // The version changes after the first read, so the first run has already stored "1.0.0", which
  // the second must not overwrite.
  host().applicationInfo.version = "2.0.0";
  StartEngine();
  EXPECT_FALSE(UserDataInfos::Instance().IsFirstSession);
  EXPECT_EQ(Velkor::DataCache::GetValue("FIRST_VERSION_PLAYED_BY_USER").ToText(), "1.0.0");
}

}  // namespace
}  // namespace sdk

/*
 * Tests that saved values keep their type and exact content over a restart, and how missing, null
 * and listed keys behave. Each test sets values, and two start the engine again so that reads come
 * from what was stored.
 */
#include "sdk/core/user_data/data_save.h"

#include "foundation/cache/data_cache.h"
#include "tests/support/engine_test.h"

namespace Velkor::Services::CustomUserData {
namespace {

using DataSaveTest = EngineTest;

TEST_F(DataSaveTest, ValuesComeBackExactlyAfterARestart) {
  // 9007199254740993 is 2^53 + 1, which a double can't hold; stored as one it would come back as
  // 9007199254740992.
  const std::vector<std::int64_t> stamps{9007199254740993, -1};
  // Quotes, brackets and commas must not break the stored text, and an empty string must stay
  // distinct from an empty list.
  const std::vector<std::vector<std::string>> words{{"a,\"b]\\", ""}, {}};
  DataSave::Set("count", 3);
  DataSave::Set("flag", false);
  DataSave::Set("ratio", 0.1f);
  DataSave::Set("stamps", stamps);
  DataSave::Set("words", words);
  DataSave::Set("record", Libs::JSON::JSONObjectClass(JSONObject{{"a", 1}}));
  StartEngine();
  EXPECT_EQ(DataSave::Get("count", 0), 3);
  EXPECT_EQ(DataSave::Get("flag", true), false);
  EXPECT_EQ(DataSave::Get<float>("ratio"), 0.1f);
  EXPECT_EQ(DataSave::Get<std::vector<std::int64_t>>("stamps"), stamps);
  EXPECT_EQ(DataSave::Get<std::remove_const_t<decltype(words)>>("words"), words);
  EXPECT_EQ(DataSave::Get<Libs::JSON::JSONObjectClass>("record").ToString(), R"({"a":1})");
  EXPECT_THROW(DataSave::Get<int>("words"), std::invalid_argument);
}

TEST_F(DataSaveTest, AMissingKeyHasADefaultButAStoredNullThrows) {
  EXPECT_EQ(DataSave::Get("key", 7), 7);
  // Still missing: reading with a default above didn't store it.
  EXPECT_THROW(DataSave::Get<int>("key"), UndefinedKeyException);
  // An empty optional is stored as null, so the key exists and the default no longer applies.
  DataSave::Set("key", std::optional<int>());
  EXPECT_TRUE(DataSave::Exist("key"));
  EXPECT_THROW(DataSave::Get("key", 7), UndefinedKeyException);
}

TEST_F(DataSaveTest, TheKeyListKeepsTheKeysOfEarlierRuns) {
  DataSave::Set("old", 1);
  StartEngine();
  DataSave::Set("new", 2);
  DataSave::Set("new", 3);
  // Setting "new" twice lists it once, after the key from the earlier run. Clearing relies on this
  // list to reach both.
  EXPECT_EQ(DataCache::GetJSONArray("data_save_key").ToString(), R"(["old","new"])");
  DataSave::ClearCache();
  EXPECT_FALSE(DataSave::Exist("old") || DataSave::Exist("new"));
}

}  // namespace
}  // namespace Velkor::Services::CustomUserData

/*
 * Checks how DataCache keeps values in memory and in the preference store, and what a reader gets
 * from either. Many cases write an entry and then call StartEngine to begin a new run, so that the
 * next read has to come from the stored text; ClearLists drops the memory within a run. Expiry
 * follows the host's clock, which the tests move by hand. Later cases cover entries parsed or
 * written on the cache's behalf, the key list that RemoveAll works from, and a write made off the
 * main thread.
 */
#include "foundation/cache/data_cache.h"

#include <thread>

#include "engine/storage/preferences.h"
#include "foundation/tasks/main_thread_executor.h"
#include "tests/foundation/json/named_record.h"
#include "tests/support/engine_test.h"

namespace Velkor {
namespace {

using engine::Preferences;
using foundation::ENVIRONMENT;
using Cache = EngineTest;

TEST_F(Cache, AnEntryIsStoredInItsFixedFormAndOutlivesTheRun) {
  // Lifetimes are stored in milliseconds and a month counts as 30 days: 2 * 30 * 86,400,000 =
  // 5,184,000,000.
  DataCache::CacheValue("coins", 12, 2, TIME_UNIT::Months);
  DataCache::CacheValue("name", "");
  StartEngine();
  EXPECT_EQ(Preferences::GetText("coins"),
            R"({"data":[{"value":12}],"lifetime":5184000000,"date":1709553600000})");
  EXPECT_EQ(DataCache::GetValue("coins", 0), 12);
  EXPECT_EQ(DataCache::GetValue("missing", 7), 7);
  // The entry exists, so the default does not apply even though no value can be read from it.
  EXPECT_EQ(DataCache::GetValue("name", "default"), nullptr);
}

TEST_F(Cache, AnExpiredEntryReadsAsAbsentButIsStillHandedOut) {
  const JSONArray data = JSONArray::Of({1});
  DataCache::CacheJSONArray("hours", data, 3, TIME_UNIT::Hours);
  DataCache::CacheJSONArray("never", data, 0);
  DataCache::CacheJSONArray("always", data);
  // The largest possible count of months must not overflow into a lifetime that has already
  // passed; the entry is still readable in the loop below.
  DataCache::CacheJSONArray("ages", data, std::numeric_limits<std::int64_t>::max(), TIME_UNIT::Months);
  EXPECT_FALSE(DataCache::GetJSONArray("never"));
  // One millisecond short of three hours the entry is valid; at exactly three hours it has
  // expired.
  host().Advance(3 * 3600 - 0.001);
  EXPECT_TRUE(DataCache::GetJSONArray("hours"));
  host().Advance(0.001);

  // The first pass reads from memory. StartEngine in the loop step makes the second pass read the
  // stored form, and both must give the same answers.
  for (int run = 0; run < 2; ++run, StartEngine()) {
    DataCache::Entry stale;
    // The returned array tests false, yet stale receives the expired entry, so a caller can still
    // fall back on the old data.
    EXPECT_FALSE(DataCache::GetJSONArray("hours", stale));
    EXPECT_EQ(stale->GetJSONArray().ToString(), "[1]");
    EXPECT_TRUE(DataCache::GetJSONArray("always") && DataCache::GetJSONArray("ages"));
  }
}

TEST_F(Cache, ArraysAreCopiesAndRecordsKeepTheirIdentity) {
  const auto record = std::make_shared<NamedRecord>("a");
  DataCache::CacheOne("records", record);
  DataCache::CacheJSONObject("raw", {{"name", "b"}});
  DataCache::GetJSONArray("records").Add(5);
  EXPECT_EQ(DataCache::GetJSONArray("records").ToString(), R"([{"name":"a"}])");
  EXPECT_EQ(DataCache::GetOne<NamedRecord>("records"), record);
  // Within the run this key holds plain JSON and yields no record. After StartEngine the entry is
  // rebuilt from its text, and the same call returns one.
  EXPECT_EQ(DataCache::GetOne<NamedRecord>("raw"), nullptr);

  StartEngine();
  const auto list = DataCache::GetList<NamedRecord>("records");
  EXPECT_EQ(list->at(0)->name, "a");
  // The first GetList turns the parsed elements into records; the second must hand out those same
  // records, not convert again.
  EXPECT_EQ(DataCache::GetList<NamedRecord>("records"), list);
  EXPECT_EQ(DataCache::GetOne<NamedRecord>("raw")->name, "b");

  // Caching no list at all deletes the stored key.
  DataCache::CacheList<NamedRecord>("records", std::nullopt);
  EXPECT_FALSE(DataCache::HasDataKey("records"));
}

TEST_F(Cache, DictionariesComeBackAsRecords) {
  const auto record = std::make_shared<NamedRecord>("a");
  DataCache::CacheDictionary("map", RecordMap<NamedRecord>{{"id", record}});
  DataCache::CacheListedDictionary("lists", RecordListMap<NamedRecord>{{"id", {record, record}}});
  StartEngine();
  EXPECT_EQ(DataCache::GetDictionary<NamedRecord>("map")->at("id")->id, "id");
  EXPECT_EQ(DataCache::GetListedDictionary<NamedRecord>("lists")->at("id").size(), 2U);
  EXPECT_FALSE(DataCache::GetDictionary<NamedRecord>("missing"));
}

TEST_F(Cache, OlderFormsOfDataAreReadAndUnreadableEntriesRemoved) {
  Preferences::SetText("object", R"({"data":{"value":1},"lifetime":-1})");
  // Here the array is itself written as a string inside the JSON, so it takes a second parse to
  // reach the value.
  Preferences::SetText("text", R"({"data":"[{\"value\":1}]","lifetime":-1})");
  for (const char* key : {"object", "text"}) EXPECT_EQ(DataCache::GetValue(key), 1) << key;

  ExpectError("[hullan]: Error : ");
  // Two of these are not JSON, one is an array where an entry object is expected, and the last
  // fails only when its inner text is parsed. The default comes back each time and the key is
  // deleted.
  for (const char* text : {"{}}", "[]", "word", R"({"data":"]","lifetime":-1})"}) {
    Preferences::SetText("broken", text);
    EXPECT_EQ(DataCache::GetValue("broken", 7), 7) << text;
    EXPECT_FALSE(Preferences::Has("broken")) << text;
  }
}

TEST_F(Cache, AnEntryParsedElsewhereIsTakenOnlyWhileNothingNewerIsThere) {
  DataCache::CacheValue("coins", 1);
  const auto readElsewhere = [] {
    // The memory has to be dropped first, because GetStoredText returns nothing while the entry is
    // held there, as the check after the first Adopt shows.
    DataCache::ClearLists();
    const auto text = DataCache::GetStoredText("coins");
    if (!text) throw std::runtime_error("Nothing is stored");
    return std::pair(*text, DataCache::ParseEntry(text->str()));
  };

  const auto [text, parsed] = readElsewhere();
  EXPECT_EQ(DataCache::Adopt("coins", parsed, text), parsed);
  EXPECT_FALSE(DataCache::GetStoredText("coins"));

  // Cached in memory meanwhile, or stored anew, even as the same text: the newer entry wins.
  for (const char* newer : {"memory", "store", "same text"}) {
    const auto [older, stale] = readElsewhere();
    if (newer == std::string_view("memory")) DataCache::CacheValue("coins", 2);
    if (newer == std::string_view("store"))
      DataCache::StoreData("coins", R"({"data":[{"value":2}],"lifetime":-1})");
    // Storing identical characters still counts as newer, so comparing the texts' contents would
    // not be enough for Adopt to decide. The value then reads 1, against 2 in the other two cases.
    if (newer == std::string_view("same text")) DataCache::StoreData("coins", older.str());
    const auto adopted = DataCache::Adopt("coins", stale, older);
    EXPECT_NE(adopted, stale) << newer;
    EXPECT_EQ(DataCache::GetValue("coins"), newer == std::string_view("same text") ? 1 : 2) << newer;
    DataCache::CacheValue("coins", 1);
  }

  // One that could not be parsed there is read again here, and removed.
  ExpectError("[hullan]: Error : ");
  Preferences::SetText("coins", "]");
  DataCache::ClearLists();
  EXPECT_FALSE(DataCache::Adopt("coins", nullptr, *DataCache::GetStoredText("coins")));
  EXPECT_FALSE(Preferences::Has("coins"));
}

TEST_F(Cache, AnArrayWrittenElsewhereIsStoredAsItWouldHaveBeenHere) {
  const JSONArray array = JSONArray::Of({JSONObject{{"name", "a"}}, 2.5, "three"});
  DataCache::CacheJSONArray("here", array, 3, TIME_UNIT::Hours, true);
  // The caller supplies the text already written, and the stored entry must match the one from
  // CacheJSONArray character for character.
  DataCache::CacheWrittenArray("elsewhere", array, array.ToString(), 3, TIME_UNIT::Hours, true);
  EXPECT_EQ(Preferences::GetText("elsewhere"), Preferences::GetText("here"));
  EXPECT_EQ(DataCache::GetJSONArray("elsewhere").ToString(), array.ToString());
  // Only this key is listed for the purge: the two entries above passed true as their last
  // argument, which keeps them off the list.
  DataCache::CacheWrittenArray("purged", array, array.ToString(), -1, TIME_UNIT::Hours);
  EXPECT_EQ(Preferences::GetText("key_for_keys"), R"(["purged"])");
}

TEST_F(Cache, ThePurgeRemovesWhatIsNotKeptOnLogout) {
  // The repeated key must appear only once in the list.
  for (const char* key : {"a", "b", "a"}) DataCache::CacheValue(key, 1);
  DataCache::Keep("kept", {{"value", 1}});
  StartEngine();
  EXPECT_EQ(Preferences::GetText("key_for_keys"), R"(["a","b"])");
  DataCache::RemoveAll();
  EXPECT_FALSE(DataCache::GetValue("a") || DataCache::GetValue("b"));
  EXPECT_EQ(DataCache::GetValue("kept"), 1);
  EXPECT_EQ(Preferences::GetText("key_for_keys"), "[]");
}

TEST_F(Cache, AnUnreadableKeyListCountsAsEmpty) {
  // The middle text parses, but as an object and not as a list of keys.
  for (const char* text : {"]", R"({"a":1})", "word"}) {
    Preferences::SetText("key_for_keys", text);
    StartEngine();
    DataCache::CacheValue("a", 1);
    EXPECT_EQ(Preferences::GetText("key_for_keys"), R"(["a"])") << text;
  }
}

TEST_F(Cache, OtherEnvironmentsHaveKeysOfTheirOwn) {
  DataCache::CacheValue("coins", 1, -1, TIME_UNIT::Seconds, false, ENVIRONMENT::STAGE);
  EXPECT_TRUE(Preferences::Has("STAGE_coins") && Preferences::Has("STAGE_key_for_keys"));
  // Without the cached copy, the plain key has to be looked up in the store, where only the
  // prefixed one exists.
  DataCache::ClearLists();
  EXPECT_FALSE(DataCache::GetValue("coins"));
  EXPECT_EQ(DataCache::GetValue("coins", 0, ENVIRONMENT::STAGE), 1);
  EXPECT_EQ(DataCache::GetCacheKey("SYMBOLS", ENVIRONMENT::LOCAL), "SYMBOLS");
}

TEST_F(Cache, AWriteFromAnotherThreadReachesTheStoreInTheNextFrame) {
  DataCache::Initialize();
  MainThreadExecutor::initScenixThread();
  std::thread([] { DataCache::CacheValue("coins", 3); }).join();
  // Removing the key before the frame runs does not cancel the pending write: the value stays
  // readable from memory, and the key appears in the store once RunFrames has run.
  DataCache::RemoveOne("coins");
  EXPECT_EQ(DataCache::GetValue("coins"), 3);
  EXPECT_FALSE(DataCache::HasDataKey("coins"));
  RunFrames();
  EXPECT_TRUE(DataCache::HasDataKey("coins"));
}

}  // namespace
}  // namespace Velkor

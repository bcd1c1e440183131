/*
 * Covers how achievement records are read, written, cached and merged. A catalogue can come from
 * the stored records, the shipped file or the backend, and the tests change one source at a time,
 * restart, and look at which one won. Players and the back office each have a catalogue in memory
 * and records under their own cache keys. Loads are shared while one is under way, so several
 * tests start a second load before awaiting the first.
 */
#include "foundation/cache/data_cache.h"
#include "sdk/progression/achievements/model/achievement_reward.h"
#include "tests/sdk/progression/achievements_test.h"

namespace Velkor::Services::MetaGame::Achievements {
namespace {

using Model::Achievement;
using Model::AchievementsCatalogue;
using Model::AchievementThreshold;
using testing::ElementsAre;

using AchievementRecords = AchievementsTest;

TEST_F(AchievementRecords, SortTheirThresholdsPointBackAndWriteWhatTheyRead) {
  const auto races = Achievement::Create(Json(kAchievements)["races"].AsObject(), "races");
  std::vector<int> values;
  for (const auto& threshold : races->Thresholds) values.push_back(threshold->ThresholdValue);
  EXPECT_THAT(values, ElementsAre(10, 20, 30));
  // A threshold holds no progress of its own: it reads the user value of the achievement it points
  // back to, 15 here.
  EXPECT_EQ(races->Thresholds[2]->Progress(), 15);
  // With a value of 15 the next threshold is the one at 20. That one also counts as unlocked,
  // because it carries a ticket; the one at 10 is unlocked by being reached.
  EXPECT_EQ(races->GetNextThreshold(), races->Thresholds[1]);
  EXPECT_THAT(races->GetUnlockedThresholds(), ElementsAre(races->Thresholds[0], races->Thresholds[1]));

  // No id is passed this time, so it must survive inside the written JSON.
  const auto copy = Achievement::Create(races->ToJSON());
  EXPECT_EQ(copy->ToJSON().ToString(), races->ToJSON().ToString());
  EXPECT_EQ(copy->Id, "races");
  // Fields that were not there are left out when written, rather than written empty, so a record
  // does not grow by being read and saved.
  EXPECT_FALSE(copy->Thresholds[0]->ToJSON().Has("description"));
  EXPECT_FALSE(copy->Thresholds[0]->ToJSON().Has("actionToken"));
  EXPECT_EQ(copy->Thresholds[1]->ToJSON()["actionToken"]["action_token"].ToText(), "t20");
  EXPECT_FALSE(Achievement::Create(Json(R"({"id": "x"})"))->ToJSON().Has("name"));

  // With three thresholds the valid indices are 0 to 2, so 3 is just past the end and -1 just
  // before the start. Both are logged and dropped, and the count of unlocked thresholds stays at
  // 2.
  for (const int index : {3, -1}) {
    races->RegisterActionToken("a", "t", index);
    EXPECT_EQ(CountLogged("Got action token for a threshold that does not exist : " + std::to_string(index)),
              1);
  }
  EXPECT_EQ(races->GetUnlockedThresholds().size(), 2u);

  const Model::AchievementReward reward(
      Json(R"({"products": [{"category_id": "boosts", "product_id": "speed"}],
                                                 "profile": {"id": "ada", "coins": 3}})"));
  EXPECT_EQ(reward.Products.at(0)->ProductId, "speed");
  EXPECT_EQ(Model::AchievementReward(reward.ToJSON()).User->WalletOf(Shop::CURRENCY::COINS).Amount, 3);
  EXPECT_FALSE(Model::AchievementReward(reward.Products, nullptr).ToJSON().Has("profile"));

  // Entries that are not objects, here a number and an array, are skipped without spoiling the
  // rest. The id of a record comes from its key.
  const AchievementsCatalogue catalogue(Json(R"({"a": {"name": "A"}, "b": 3, "c": [1]})"));
  EXPECT_THAT(catalogue.ToJSON().Keys(), ElementsAre("a"));
  EXPECT_EQ(catalogue.Find("a")->Id, "a");
  // An empty object still makes a catalogue that was read; IsEmpty marks one built from nothing at
  // all.
  EXPECT_FALSE(AchievementsCatalogue(Json("{}")).IsEmpty);
  EXPECT_TRUE(AchievementsCatalogue().IsEmpty);
}

TEST_F(AchievementRecords, AThresholdIsCompleteWhenReachedAndTicketed) {
  // The ratio is capped, so 25 of 10 gives 1 and not 2.5, while 15 of 20 gives 0.75. A threshold
  // of 0 counts as full without a division, even for a value of -5. Completion needs both a
  // reached value and a ticket, whereas either one is enough to be unlocked.
  const struct {
    int userValue, thresholdValue;
    bool ticket;
    float ratio;
    bool complete;
  } rows[] = {{25, 10, true, 1, true},
              {25, 10, false, 1, false},
              {15, 20, true, .75f, false},
              {-5, 0, false, 1, false},
              {0, 0, true, 1, true}};
  for (const auto& row : rows) {
    const auto achievement = Achievement::Create(Json(fmt::format(
        R"({{"user_value": {}, "thresholds": [{{"value": {}}}]}})", row.userValue, row.thresholdValue)));
    const auto& threshold = achievement->Thresholds.at(0);
    if (row.ticket) threshold->RegisterActionToken("a", "t");
    EXPECT_FLOAT_EQ(threshold->Ratio(), row.ratio) << row.userValue << " of " << row.thresholdValue;
    EXPECT_EQ(threshold->IsComplete(), row.complete) << row.userValue << " of " << row.thresholdValue;
  }
  const auto reached =
      Achievement::Create(Json(R"({"user_value": 50, "thresholds": [{"value": 1}, {"value": 2}]})"));
  // Once all thresholds are passed the last one is still returned, so a null answer means that
  // there are no thresholds.
  EXPECT_EQ(reached->GetNextThreshold(), reached->Thresholds[1]);
  EXPECT_EQ(Achievement().GetNextThreshold(), nullptr);
  // A threshold that belongs to no achievement reports 0 instead of following a null pointer.
  EXPECT_EQ(AchievementThreshold().Progress(), 0);
}

TEST_F(AchievementRecords, TheShippedFileAnswersFirstAndTheStoreAfterARestart) {
  const auto catalogue = Await(AchievementsSDK::GetAll(false, false));
  EXPECT_THAT(catalogue->ToJSON().Keys(), ElementsAre("races", "wins", "laps"));
  EXPECT_EQ(Keys(), R"(["races","wins","laps"])");
  catalogue->Find("races")->UserValue = 25;
  catalogue->Find("races")->RegisterActionToken("a30", "t30", 2);
  catalogue->Find("races")->Save(false);
  // The second load answers with the same object, so unsaved changes made through one caller are
  // seen by the next.
  EXPECT_EQ(catalogue, Await(AchievementsSDK::GetAll(false, false)));

  // The file is replaced before the restart, so anything still found must come from the stored
  // records.
  ShipAchievements(R"({"other": {"name": "Other"}})");
  Restart();
  // State gives the user value, then a 1 or 0 for each threshold that has or lacks a ticket.
  EXPECT_THAT(State("races"), ElementsAre(25, 0, 1, 1));
  EXPECT_EQ(One("races")->Thresholds[1]->ActionId, "a20");
  EXPECT_FALSE(Await(AchievementsSDK::GetAll(false, false))->Find("other"));
  EXPECT_EQ(Keys(), R"(["races","wins","laps"])");
}

TEST_F(AchievementRecords, WithNothingStoredABrokenFileLeavesTheBackendsRefusal) {
  // The last of these is valid JSON, but its only record is empty, and it is refused like the
  // others.
  for (const char* file : {"", "[", "[]", "[3]", "{\"races\": {}}"}) {
    Ship(AchievementsCatalogue::FILE_PATH, file);
    StartOver();
    EXPECT_EQ(AwaitError(AchievementsSDK::GetAll(false, false)), "OFFLINE SELECTED") << file;
    // Nothing may be stored from a broken file, or the next start would take the stored key list
    // for a real catalogue.
    EXPECT_FALSE(DataCache::HasDataKey(AchievementsCatalogue::KEYS_CACHE_KEY)) << file;
  }
}

TEST_F(AchievementRecords, LoadsAskedForBeforeTheFirstHasAnsweredShareIt) {
  const auto first = AchievementsSDK::GetAll(false, false);
  const auto second = AchievementsSDK::GetAll(false, false);
  EXPECT_TRUE(first.pending());
  // The change is made through the first promise and read through the second, which proves that
  // both hold one object and not two equal ones.
  Await(first)->Find("races")->UserValue = 40;
  EXPECT_EQ(Await(second)->Find("races")->UserValue, 40);
  EXPECT_EQ(AchievementsCatalogue::Instance(), Await(first));
}

TEST_F(AchievementRecords, APlayersForcedLoadAskedForMeanwhileSharesItToo) {
  const auto first = AchievementsSDK::GetAll(false, false);
  const auto forced = AchievementsSDK::GetAll(false, true);
  ASSERT_TRUE(first.pending());
  Await(first)->Find("races")->UserValue = 40;
  // Saved while the forced load might still be running; neither the value in memory nor the stored
  // one may be overwritten by it, hence the check before and after the restart.
  Await(first)->Save(false);
  EXPECT_EQ(Await(forced), Await(first));
  EXPECT_EQ(AchievementsCatalogue::Instance(), Await(first));
  EXPECT_EQ(One("races")->UserValue, 40);
  Restart();
  EXPECT_EQ(One("races")->UserValue, 40);

  // The back office's forced load waits for the load under way, and then the backend's catalogue stays.
  OpenMemberSessions();
  AnswerData("/stage/frelto/admin/achievements/get",
             R"({"achievements": {"races": {"name": "Back office"}}})");
  const auto read = AchievementsAdmin::GetAll(false);
  const auto fetched = AchievementsAdmin::GetAll(true);
  ASSERT_TRUE(read.pending());
  EXPECT_EQ(Await(fetched)->Find("races")->Name, "Back office");
  // A few more frames give the earlier read time to finish late, which must not put its older
  // catalogue back in place.
  RunFrames(5);
  EXPECT_EQ(AchievementsCatalogue::Instance(true), Await(fetched));
}

TEST_F(AchievementRecords, AnOldSingleEntryIsStoredRecordByRecordAndLeftInPlace) {
  DataCache::CacheJSONObject(
      AchievementsCatalogue::CACHE_KEY,
      Json(R"({"old": {"name": "Old", "user_value": 4, "thresholds": [{"value": 9}]}})"));
  // The shipped file is emptied so that "old" can only come from the old single entry.
  ShipAchievements("{}");
  Restart();
  EXPECT_EQ(One("old")->UserValue, 4);
  EXPECT_EQ(Keys(), R"(["old"])");
  EXPECT_TRUE(DataCache::HasDataKey("ACHIEVEMENTS_old"));
  EXPECT_TRUE(DataCache::HasDataKey(AchievementsCatalogue::CACHE_KEY));

  // The old entry is altered after it was split into records. Reading 4 and not 99 shows that it
  // is used only while there are no records of the new kind.
  DataCache::CacheJSONObject(AchievementsCatalogue::CACHE_KEY, Json(R"({"old": {"user_value": 99}})"));
  Restart();
  EXPECT_EQ(One("old")->UserValue, 4);
}

TEST_F(AchievementRecords, TheStartUpMergeTakesTheFilesThresholdsAndKeepsTheValues) {
  One("races")->UserValue = 7;
  One("races")->RegisterActionToken("a30", "t30", 2);
  One("races")->Save(false);
  // The user value of 0 in the file must lose against the stored 7, while the file's name and
  // thresholds win.
  ShipAchievements(R"({"races": {"name": "Races again", "user_value": 0, "thresholds": [
                         {"value": 5}, {"value": 8}, {"value": 40}]},
                       "new": {"name": "New"}})");
  Restart();
  const auto catalogue = Await(AchievementsSDK::Init());
  EXPECT_THAT(catalogue->ToJSON().Keys(), ElementsAre("races", "wins", "laps", "new"));
  EXPECT_EQ(catalogue->Find("races")->Name, "Races again");
  // The tickets held at 20 and 30 go away with those thresholds, since the file now has 5, 8 and
  // 40.
  EXPECT_THAT(State("races"), ElementsAre(7, 0, 0, 0));
  for (const auto& threshold : catalogue->Find("races")->Thresholds) EXPECT_EQ(threshold->Progress(), 7);
  // No merge runs after this restart, so finding 40 shows that the merged catalogue was stored.
  Restart();
  EXPECT_EQ(One("races")->Thresholds[2]->ThresholdValue, 40);
}

TEST_F(AchievementRecords, OnlineAMissingRecordLeavesTheOthersAndTheBackendsCatalogueFollows) {
  // This first load stores the records, so that there is one to remove. The key list goes on
  // naming "wins" without a record behind it.
  One("races");
  DataCache::RemoveOne("ACHIEVEMENTS_wins");
  GoOnline();
  AnswerData("/stage/frelto/achievements/get", R"({"achievements": {"races": {"user_value": 99}, "x": 3}})");
  const auto stored = Await(AchievementsSDK::GetAll(false, false));
  EXPECT_THAT(stored->ToJSON().Keys(), ElementsAre("races", "laps"));
  EXPECT_TRUE(stored->IsOutDated);
  // The stored catalogue answers at once, marked as out of date, and the backend's replaces it
  // later. It is a replacement and not a merge: "laps" disappears, and "x" is dropped for not
  // being an object.
  WaitUntil([&] { return AchievementsCatalogue::Instance() != stored; });
  EXPECT_EQ(One("races")->UserValue, 99);
  EXPECT_EQ(Keys(), R"(["races"])");
  EXPECT_EQ(Sent("/achievements/get").at(0).field("token").value, "secret");
}

TEST_F(AchievementRecords, OnlineACatalogueThatIsNoObjectIsRefused) {
  GoOnline();
  AnswerData("/stage/frelto/achievements/get", R"({"achievements": [1]})");
  const auto catalogue = Await(AchievementsSDK::GetAll(false, false));
  WaitUntil([&] { return CountLogged("\"achievements\" is no object") > 0; });
  EXPECT_EQ(AchievementsCatalogue::Instance(), catalogue);
  EXPECT_EQ(Keys(), R"(["races","wins","laps"])");

  // With a broken file and no key list there is nothing local to fall back on, so the backend's
  // answer, which lacks the catalogue, becomes an error for the caller.
  Ship(AchievementsCatalogue::FILE_PATH, "[]");
  DataCache::RemoveOne(AchievementsCatalogue::KEYS_CACHE_KEY);
  Restart(Players::Online);
  AnswerData("*", "{}");
  EXPECT_EQ(AwaitCode(AchievementsSDK::GetAll(false, false)), -1);
}

TEST_F(AchievementRecords, TheBackOfficeKeepsItsOwnCatalogueAndWaitsForItsForcedLoads) {
  OpenMemberSessions();
  AnswerData("/stage/frelto/admin/achievements/get",
             R"({"achievements": {"races": {"name": "Back office", "user_value": 70}}})");
  const auto player = Await(AchievementsSDK::GetAll(false, false));
  const auto admin = Await(AchievementsAdmin::GetAll(true));
  EXPECT_NE(admin, player);
  EXPECT_EQ(admin->Find("races")->UserValue, 70);
  EXPECT_EQ(AchievementsCatalogue::Instance(false), player);
  EXPECT_EQ(AchievementsCatalogue::Instance(true), admin);

  One("races")->UserValue = 16;
  player->Save(false);
  Restart();
  // The two catalogues are stored under different prefixes, so the player's 16 is not replaced by
  // the back office's 70.
  EXPECT_EQ(One("races")->UserValue, 16);
  EXPECT_EQ(DataCache::GetOne<Achievement>("ACHIEVEMENTS_ADMIN_races")->Name, "Back office");

  OpenMemberSessions();
  AnswerData("/stage/frelto/admin/application/module/update", "{}");
  AnswerData("/stage/frelto/admin/achievements/get", R"({"achievements": {"races": {"name": "Updated"}}})");
  const JSONObject module = Json(R"({"module": "achievements", "value": {"a": 1}})");
  // Update sends the module and then fetches the catalogue again; the promise gives the fetched
  // one, which is why the name comes from the second route.
  EXPECT_EQ(Await(AchievementsAdmin::Update(module))->Find("races")->Name, "Updated");
  const auto update = Sent("/admin/application/module/update").at(0);
  EXPECT_THAT(update.fieldNames(), ElementsAre("module", "value", "device", "deviceId", "id", "token"));
  EXPECT_EQ(update.field("value").value, R"({"a":1})");
  EXPECT_THAT(update.field("token").value, testing::EndsWith("-secret"));
  // The device and session fields are added to the request, not to the caller's object.
  EXPECT_THAT(module.Keys(), ElementsAre("module", "value"));
  EXPECT_EQ(One("races")->Name, "Races");

  AnswerError("/stage/frelto/admin/achievements/get", 703);
  // The update itself is accepted here and only the fetch after it fails. The error reaches the
  // caller and the catalogue already held stays as it was.
  EXPECT_EQ(AwaitCode(AchievementsAdmin::Update(module)), 703);
  EXPECT_EQ(AchievementsCatalogue::Instance(true)->Find("races")->Name, "Updated");
}

TEST_F(AchievementRecords, AProductFindsTheThresholdsWhosePrizeItIs) {
  const auto shield = Product("boosts", "shield");
  // Of the linked ids, "nobody" does not exist and "laps" has no shield among its prizes; both are
  // passed over without failing the search.
  shield->AchievementIds = {"laps", "races", "nobody"};
  const auto thresholds = Await(shield->GetAchievementThresholds(false));
  ASSERT_EQ(thresholds.size(), 1u);
  EXPECT_EQ(thresholds[0]->ThresholdValue, 20);
  EXPECT_EQ(Await(shield->GetAchievementThreshold(false)), thresholds[0]);
  EXPECT_EQ(AwaitError(Product("boosts", "speed")->GetAchievementThreshold(false)),
            "This shop product is not linked to any achievement");
}

}  // namespace
}  // namespace Velkor::Services::MetaGame::Achievements

/*
 * Runs the user data store and its keyed modules against a scripted backend and checks what is
 * sent, what is kept and what is refused. A test scripts the answer, writes or pulls, then
 * compares the bodies sent to the send route or the values that can be read back. Answers have to
 * be scripted before the call that fetches them. A restart between writing and reading shows that
 * a value came from storage and not from memory.
 */
#include "sdk/core/user_data/data_save.h"
#include "sdk/core/user_data/modules/iap_save_module.h"
#include "sdk/core/user_data/modules/score_save_module.h"
#include "sdk/core/user_data/modules/shop_save_module.h"
#include "sdk/core/user_data/user_data_saver.h"
#include "tests/sdk/core/backend_test.h"

namespace Velkor::Services::CustomUserData {
namespace {

using Saver = UserDataSaver;

class PushAndPull : public BackendTest {
 protected:
  PushAndPull() {
    Restart(Players::Online);
    AnswerData("*", "{}");
    AnswerError("/stage/frelto/user/authentify", 607);
    AnswerData("/stage/frelto/user/create/anonymous", R"({"id": "ada", "token": "secret"})");
  }

  void AnswerPull(const std::string& members) {
    AnswerData("/stage/frelto/custom_user_data/get", R"({"custom_user_data": )" + members + "}");
  }
  // Gathers the bodies in the order the server lists its requests, so back() is the latest push.
  std::vector<std::string> Pushed() const {
    std::vector<std::string> pushed;
    for (const auto& request : server.requests()) {
      if (request.target.ends_with("/send")) pushed.push_back(request.field("custom_user_data").value);
    }
    return pushed;
  }
};

TEST_F(PushAndPull, TheTenthWriteOrALateOnePushes) {
  // The tenth write reaches the default limit and pushes n as 10. The eleventh starts a new count
  // and stays unsent until the late write below.
  for (int i = 1; i <= 11; ++i) DataSave::Set("n", i);
  WaitUntil([&] { return !Pushed().empty(); });
  host().Advance(30);
  DataSave::Set("word", "a b");
  WaitUntil([&] { return Pushed().size() >= 2; });
  // Each value travels as its own JSON text inside a string: 11 becomes "11", and the text a b
  // keeps its quotes, escaped.
  EXPECT_THAT(Pushed(), testing::ElementsAre(R"({"n":"10"})", R"({"n":"11","word":"\"a b\""})"));
  EXPECT_TRUE(Await(DataSave::Push()).IsSuccess());
}

TEST_F(PushAndPull, ThresholdsCanBeMovedOrSwitchedOffAndClearingPushes) {
  DataSave::Set("n", 1);
  // With both limits off, neither the time that passes nor the eleven writes that follow may push
  // anything.
  DataSave::SetMaxSetPush(DataSave::kNever);
  DataSave::SetMaxTimePush(DataSave::kNever);
  host().Advance(60);
  for (int i = 2; i <= 12; ++i) DataSave::Set("n", i);
  // The writes made so far already exceed two, so 13 goes out at once. The count then starts
  // again, 14 is held back and 15 pushes. Clear adds the third body, an empty object.
  DataSave::SetMaxSetPush(2);
  for (int i = 13; i <= 15; ++i) DataSave::Set("n", i);
  DataSave::Clear("n");
  WaitUntil([&] { return Pushed().size() >= 3; });
  EXPECT_THAT(Pushed(), testing::UnorderedElementsAre(R"({"n":"13"})", R"({"n":"15"})", "{}"));
}

TEST_F(PushAndPull, APullStoresWhatComes) {
  DataSave::Set("n", 1);
  AnswerPull("[1]");
  EXPECT_EQ(AwaitError(DataSave::Pull()), "The custom user data is not an object");
  AnswerPull(R"({"n": "2", "list": [3]})");
  Await(DataSave::Pull());
  // The request names the keys held locally. The refused array added none, yet the answer may
  // bring a key that was not asked for, such as list.
  EXPECT_EQ(lastRequest().field("containers_id").value, R"(["n"])");
  Restart();
  EXPECT_EQ(DataSave::Get<int>("n"), 2);
  EXPECT_EQ(DataSave::Get<std::vector<int>>("list"), std::vector{3});
}

// The backend hands back each value as it was pushed, a string holding its JSON, or else the value itself.
TEST_F(PushAndPull, APulledValueReadsAndIsPushedAgainAsItWasWritten) {
  DataSave::Set("word", "a \"b\"");
  DataSave::Set("n", 2);
  DataSave::Set("list", std::vector<std::string>{"x"});
  DataSave::Set("plain", 4);
  const std::string written = R"({"word":"\"a \\\"b\\\"\"","n":"2","list":"[\"x\"]","plain":"4"})";
  Await(DataSave::Push());
  AnswerPull(R"({"word": "\"a \\\"b\\\"\"", "n": "2", "list": "[\"x\"]", "plain": 4})");
  // The second cycle pulls the body that the first one pushed, so a layer of quotes gained or lost
  // on the way would show. The bare 4 of plain also comes back as the string "4" there.
  for (int cycle = 0; cycle < 2; ++cycle) {
    Await(DataSave::Pull());
    EXPECT_EQ(DataSave::Get<std::string>("word"), "a \"b\"") << cycle;
    EXPECT_EQ(DataSave::Get<int>("n"), 2) << cycle;
    EXPECT_EQ(DataSave::Get<std::vector<std::string>>("list"), std::vector<std::string>{"x"}) << cycle;
    Await(DataSave::Push());
    EXPECT_EQ(Pushed().back(), written) << cycle;
    AnswerPull(Pushed().back());
  }
  Restart();
  EXPECT_EQ(DataSave::Get<std::string>("word"), "a \"b\"");
  EXPECT_EQ(DataSave::Get<int>("plain"), 4);
}

TEST_F(PushAndPull, ModulesArePushedAndRestoredByKey) {
  auto& shop = Saver::AddModule<ShopSaveModule>("shop");
  shop.Unlock("hat");
  shop.Activate("hat");
  // Activating an element that was not unlocked has no effect: hat stays active in the pushed
  // body.
  shop.Activate("locked");
  Saver::AddModule<IapSaveModule>("iap").NoAds = true;
  // The key without a module is left out of the body, and so is iap, which was not named.
  Await(Saver::Push(std::vector<std::string>{"unknown", "shop"}));
  EXPECT_THAT(Pushed(),
              testing::ElementsAre(R"({"shop":{"active_element":"hat","unlocked_elements":["hat"]}})"));
  Restart();
  // Only the named module was kept for the next run, so shop still has its hat while iap starts
  // again without NoAds.
  EXPECT_TRUE(Saver::AddModule<ShopSaveModule>("shop").IsActive("hat"));
  EXPECT_FALSE(Saver::AddModule<IapSaveModule>("iap").NoAds);
  // A key belongs to the type first added under it, and asking for another type throws.
  EXPECT_THROW(Saver::AddModule<IapSaveModule>("shop"), std::bad_cast);
}

TEST_F(PushAndPull, ABadMemberLeavesEveryModuleAsItWas) {
  Saver::SetInt("level", 1);
  auto& score = Saver::AddModule<ScoreSaveModule>("score");
  score.SetBestScore(5, "week");
  const std::string before = Saver::ToJSON().ToString();
  for (const auto& [bad, why] : {std::pair<std::string, const char*>{"7", "not an object"},
                                 {R"({"BestScores": [{"rankId": "a"}, {"rankId": "a"}]})", "listed twice"}}) {
    // The valid default member comes along with the bad one. Had the pull applied members one by
    // one, level would be 2 before score failed.
    AnswerPull(R"({"default": {"level": 2}, "score": )" + bad + "}");
    EXPECT_THAT(AwaitError(Saver::Pull()), testing::HasSubstr(why));
    EXPECT_EQ(Saver::ToJSON().ToString(), before);
  }
  // A key that has no module is skipped, whatever its value, and does not fail the pull. As score
  // is absent from this answer, its 5 for week survives.
  AnswerPull(R"({"default": {"level": 2}, "unknown": 7})");
  EXPECT_TRUE(Await(Saver::Pull()));
  Restart();
  EXPECT_EQ(Saver::GetInt("level"), 2);
  EXPECT_EQ(Saver::AddModule<ScoreSaveModule>("score").GetBestScore("week"), 5);
}

TEST_F(PushAndPull, WhatIsRestoredIsWhatWasCachedWhateverBecameOfTheNodesSince) {
  const JSONObject settings = {{"volume", 1}};
  Saver::SetNode("settings", settings);
  Saver::Cache();
  // Set works on a const JSONObject. This change comes after Cache, so the restore has to give 1
  // again.
  settings.Set("volume", 2);
  Saver::RestoreFromCache(Saver::GLOBAL_KEY);
  EXPECT_EQ(Saver::GetNode("settings")["volume"].ToInt(), 1);
  // Changing the restored node checks that the restore handed out a copy: if it were the cached
  // node itself, the second restore would give 3.
  Saver::GetNode("settings").Set("volume", 3);
  Saver::RestoreFromCache(Saver::GLOBAL_KEY);
  EXPECT_EQ(Saver::GetNode("settings")["volume"].ToInt(), 1);
}

TEST_F(PushAndPull, AnEmptyTextRemovesItsMember) {
  Saver::SetString("name", "Ada");
  Saver::SetString("name", "");
  EXPECT_EQ(Saver::GetString("name", "nobody"), "nobody");
}

}  // namespace
}  // namespace Velkor::Services::CustomUserData

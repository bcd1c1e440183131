/*
 * Checks leaderboards from the request to the row on screen. One group of tests calls Ranks
 * against a loopback server and reads the requests received and the entries cached; another works
 * offline and checks the records' JSON; the last fills RankLine and YourController and reads their
 * widgets. The cache ties the calls together: a first page is stored under a key made of board and
 * view, later reads are served from it, and sending a score drops that board's three views.
 */
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sdk/core/account/session.h"
#include "sdk/core/media/cached_image.h"
#include "sdk/core/request/encryption.h"
#include "sdk/progression/ranking/ranks.h"
#include "sdk/progression/ranking/your_controller.h"
#include "tests/sdk/core/backend_test.h"

namespace Velkor::Services::MetaGame::Ranking {
namespace {

using engine::ui::Image;
using engine::ui::Label;
using testing::ElementsAre;
using enum RANKS_TYPE;

// Ada, the player, is not among the listed ranks: her entry comes apart, in my_rank.
const std::string kBoard = R"({"ranks": [{"id": "bob", "username": "Bob", "best_score": 90, "rank": 1}],
                               "my_rank": {"id": "ada", "best_score": 40, "rank": 12}})";

/// An account is made on the first call that needs one.
class OnlineRanking : public BackendTest {
 protected:
  OnlineRanking() {
    // The named routes take precedence over the fallback "*". Signing in fails, so the client
    // creates an anonymous account, whose token then goes out with the requests, as the score test
    // checks.
    Restart(Players::Online);
    AnswerData("*", "{}");
    AnswerError("/stage/frelto/user/authentify", 607);
    AnswerData("/stage/frelto/user/create/anonymous", R"({"id": "ada", "token": "secret"})");
  }

  // Compares whole targets, so asking for /ranking/get does not count /ranking/get/global as well.
  std::vector<LoopbackServer::Request> Sent(std::string_view route) const {
    std::vector<LoopbackServer::Request> sent;
    for (const auto& request : server.requests()) {
      if (request.target == "/stage/frelto" + std::string(route)) sent.push_back(request);
    }
    return sent;
  }
};

TEST_F(OnlineRanking, AScoreLeavesWithItsProofAndClearsTheBoardsViewsWhateverTheAnswer) {
  for (const RANKS_TYPE type : {GLOBAL, FRIENDS, MIXED})
    DataCache::CacheJSONObject(Ranks::GetCacheKey("weekly", type), Json(kBoard));
  DataCache::CacheJSONObject(Ranks::GetCacheKey("daily", GLOBAL), Json(kBoard));
  // The send fails on purpose: the views of "weekly" must go even then, while "daily" keeps its
  // own.
  AnswerError("/stage/frelto/ranking/send/score", 702);
  EXPECT_EQ(AwaitCode(Ranks::Send(1234, "weekly")), 702);

  for (const RANKS_TYPE type : {GLOBAL, FRIENDS, MIXED})
    EXPECT_FALSE(DataCache::HasDataKey(Ranks::GetCacheKey("weekly", type)));
  EXPECT_TRUE(DataCache::HasDataKey(Ranks::GetCacheKey("daily", GLOBAL)));
  const auto sent = Sent("/ranking/send/score").at(0);
  EXPECT_THAT(sent.fieldNames(), ElementsAre("score", "timestamp", "scoreKey", "rank_id", "deviceId",
                                             "app_version", "language", "device", "id", "token"));
  EXPECT_EQ(sent.field("score").value, "1234");
  EXPECT_EQ(sent.field("timestamp").value, "1709553600000");
  // The key has to be built from the very score and timestamp sent beside it. That timestamp is in
  // milliseconds: noon UTC on 4 March 2024.
  EXPECT_EQ(sent.field("scoreKey").value, DevTools::Encryption::Encrypt(1234, 1709553600000));
  EXPECT_EQ(sent.field("scoreKey").value.size(), 24u);
  EXPECT_EQ(sent.field("rank_id").value, "weekly");
  EXPECT_EQ(sent.field("token").value, "secret");
}

TEST_F(OnlineRanking, EachViewIsAskedForOnceAndCachedForThreeHours) {
  // Pairs a reader with the route it must call and the cache key it must fill.
  struct View {
    Promise<Ranks::Board> (*read)(const std::string&, const Ranks::StartIndex&);
    std::string route, key;
  };
  const std::vector<View> views = {{Ranks::GetRanks, "/ranking/get", "RANKS_weekly_mixed"},
                                   {Ranks::GetGlobalRanks, "/ranking/get/global", "RANKS_weekly_global"},
                                   {Ranks::GetFriendsRanks, "/ranking/get/friends", "RANKS_weekly_friends"}};
  for (const View& view : views) {
    AnswerData("/stage/frelto" + view.route, kBoard);
    const auto board = Await(view.read("weekly", {}));
    EXPECT_EQ(board->Ranks.at(0)->UserName, "Bob");
    EXPECT_EQ(board->MyRank->Rank, 12);
    EXPECT_EQ(Await(view.read("weekly", {})), board) << view.route;
    EXPECT_EQ(Sent(view.route).size(), 1u) << view.route;
    EXPECT_THAT(Sent(view.route).at(0).body, testing::StartsWith("rank_id=weekly&deviceId=")) << view.route;
    EXPECT_TRUE(DataCache::HasDataKey(view.key));
  }
  // The server's list of requests outlives the restart, so a count that stays at one means that
  // the stored copy was used.
  Restart(Players::Online);
  EXPECT_EQ(Await(Ranks::GetFriendsRanks("weekly"))->Ranks.at(0)->Rank, 1);
  EXPECT_EQ(Sent("/ranking/get/friends").size(), 1u);
  // One second past three hours, the old board is still the answer, with its one entry rather than
  // none. The new one is fetched behind it, hence the wait for a second request.
  host().Advance(3 * 3600 + 1);
  AnswerData("/stage/frelto/ranking/get/friends", R"({"ranks": []})");
  EXPECT_EQ(Await(Ranks::GetFriendsRanks("weekly"))->Ranks.size(), 1u);
  WaitUntil([&] { return Sent("/ranking/get/friends").size() == 2; });
}

TEST_F(OnlineRanking, ALaterPageIsNeitherTakenFromTheCacheNorKeptInIt) {
  AnswerData("/stage/frelto/ranking/get/global", kBoard);
  Await(Ranks::GetGlobalRanks("weekly"));
  AnswerData("/stage/frelto/ranking/get/global", R"({"ranks": [{"id": "cy", "rank": 21}]})");
  // Start index 20 brings rank 21. Reading the first page afterwards must still give rank 1
  // without a third request, which would fail if this page had replaced the cached one.
  const auto page = Await(Ranks::GetGlobalRanks("weekly", "20"));
  EXPECT_EQ(page->Ranks.at(0)->Rank, 21);
  EXPECT_THAT(Sent("/ranking/get/global").at(1).body,
              testing::StartsWith("rank_id=weekly&startIndex=20&deviceId="));
  EXPECT_EQ(Await(Ranks::GetGlobalRanks("weekly"))->Ranks.at(0)->Rank, 1);
  EXPECT_EQ(Sent("/ranking/get/global").size(), 2u);
}

TEST_F(OnlineRanking, ABoardThatIsNoObjectRejectsAndIsNotCached) {
  // An array is valid JSON but no board, so the call rejects with -1 and leaves no entry for later
  // reads to take up.
  AnswerData("/stage/frelto/ranking/get", "[1]");
  EXPECT_EQ(AwaitCode(Ranks::GetRanks("weekly")), -1);
  EXPECT_FALSE(DataCache::HasDataKey("RANKS_weekly_mixed"));
}

using Ranking = BackendTest;

// `Ranking` is BackendTest without the online setup, so both calls are refused before anything
// reaches the server. A board in the cache is served all the same, even after a restart.
TEST_F(Ranking, OfflineAScoreAndAnUncachedBoardSendNothing) {
  EXPECT_EQ(AwaitError(Ranks::Send(10, "weekly")), "OFFLINE SELECTED");
  EXPECT_EQ(AwaitError(Ranks::GetGlobalRanks("weekly")), "OFFLINE SELECTED");
  EXPECT_THAT(targets(), testing::IsEmpty());
  DataCache::CacheJSONObject("RANKS_weekly_global", Json(kBoard), 3, TIME_UNIT::Hours);
  Restart();
  EXPECT_EQ(Await(Ranks::GetGlobalRanks("weekly"))->MyRank->BestScore, 40);
}

TEST_F(Ranking, RecordsReadWhatTheyWriteAndMissingNumbersReadZero) {
  EXPECT_EQ(Ranks::GetCacheKey("weekly", FRIENDS), "RANKS_weekly_friends");
  // An unknown view gives a key that ends at the underscore.
  EXPECT_EQ(Ranks::GetCacheKey("weekly", static_cast<RANKS_TYPE>(7)), "RANKS_weekly_");
  // The argument is the number of decimals: 1234 with two of them reads 12.34.
  EXPECT_DOUBLE_EQ(UserRank(Json(R"({"best_score": 1234})")).ScoreDouble(2), 12.34);

  const RankResponse board(Json(kBoard));
  const RankResponse copy(board.ToJSON());
  EXPECT_EQ(copy.ToJSON().ToString(), board.ToJSON().ToString());
  EXPECT_EQ(copy.MyRank->Id, "ada");
  const UserRank bare(Json(R"({"id": "cy", "rank_id": "weekly"})"));
  EXPECT_EQ(bare.Rank + bare.BestScore, 0);
  EXPECT_EQ(UserRank(bare.ToJSON()).RankId, "weekly");

  // An empty answer still yields a MyRank that can be read, and its empty list is written as []
  // rather than left out.
  const RankResponse empty(Json("{}"));
  EXPECT_TRUE(empty.Ranks.empty());
  EXPECT_EQ(empty.MyRank->BestScore, 0);
  EXPECT_EQ(empty.ToJSON()["ranks"].ToString(), "[]");
}

/// A row made of plain widgets, as a scene would set it.
class RankRows : public BackendTest {
 protected:
  // Signs in as ada, which makes rows with her id the player's own.
  RankRows() { sdk::Session::Instance().Init({{"id", "ada"}, {"token", "secret"}}); }

  RankLine& NewLine(engine::SceneObject& object) {
    auto& line = object.Add<RankLine>();
    line.Fields = {.Profile = object.AddChild("Profile").Add<Image>(),
                   .UserName = object.AddChild("Name").Add<Label>(),
                   .Score = object.AddChild("Score").Add<Label>(),
                   .Position = object.AddChild("Position").Add<Label>()};
    return line;
  }
};

TEST_F(RankRows, PlacesArePaintedByThePodiumAndThePlayerStandsOut) {
  RankLine& line = NewLine(NewObject("Row"));
  const Colors& c = line.colors;
  // The record's own rank is 12 throughout. Another's row shows the position passed in, even 0,
  // but the player's row at position 0 falls back to 12. The player's colour overrides the
  // podium's, and since one line serves all these rows, Init must repaint what the previous row
  // left.
  const std::vector<std::tuple<std::string, int, std::string, engine::Color, engine::Color>> rows = {
      {"bob", 1, "1", c.Gold, c.Grey},     {"bob", 2, "2", c.Grey, c.Grey},
      {"bob", 3, "3", c.Coper, c.Grey},    {"bob", 7, "7", c.Grey, c.Grey},
      {"bob", 0, "0", c.Grey, c.Grey},     {"ada", 1, "1", c.MySelf, c.MySelf},
      {"ada", 3, "3", c.MySelf, c.MySelf}, {"ada", 0, "12", c.MySelf, c.MySelf}};
  for (const auto& [id, position, shown, positionColor, nameColor] : rows) {
    line.Init(
        UserRank(Json(fmt::format(R"({{"id": "{}", "username": "U", "best_score": 40, "rank": 12}})", id))),
        position);
    EXPECT_EQ(line.Fields.Position->text(), shown) << id << position;
    EXPECT_EQ(line.Fields.Position->color(), positionColor) << id << position;
    EXPECT_EQ(line.Fields.UserName->color(), nameColor) << id << position;
    EXPECT_EQ(line.Fields.Score->text(), "40");
    EXPECT_EQ(line.Fields.Score->color(), c.Gold);
  }
  EXPECT_EQ(line.Fields.Profile->sprite(), nullptr);
}

TEST_F(RankRows, ThePictureCoversTheProfileImage) {
  const auto picture = engine::Sprite::Of(std::make_shared<engine::Texture>(engine::Bitmap({3, 2})));
  // The shipped path follows the picture's URL: the host as folder, then the file name with json
  // for its extension.
  Ship("medias/a.b/ada.json", "[" + sdk::CachedImage("", picture).ToString() + "]");
  RankLine& line = NewLine(NewObject("Row"));
  engine::ui::Widget::Of(line.Fields.Profile->object()).SetSize({40, 40});
  line.Init(UserRank(Json(R"({"id": "ada", "photo": {"url": "https://a.b/ada.png"}})")), 1);
  WaitUntil([&] { return line.Fields.Profile->sprite() != nullptr; });
  // Covering takes the larger of the two scales: 40/3 against 40/2 gives 20, so 3x2 becomes 60x40,
  // of which the sprite shows 40x40.
  EXPECT_EQ(line.Fields.Profile->sprite()->rect.size(), engine::Vec2(40, 40));
  EXPECT_EQ(line.Fields.Profile->sprite()->texture->size(), engine::IVec2(60, 40));

  // With a width of 0 the picture is not scaled and stays 3x2. The old sprite is removed first, or
  // the wait below would end at once.
  engine::ui::Widget::Of(line.Fields.Profile->object()).SetSize({0, 40});
  line.Fields.Profile->SetSprite(nullptr);
  line.Init(UserRank(Json(R"({"id": "ada", "photo": {"url": "https://a.b/ada.png"}})")), 1);
  WaitUntil([&] { return line.Fields.Profile->sprite() != nullptr; });
  EXPECT_EQ(line.Fields.Profile->sprite()->texture->size(), engine::IVec2(3, 2));
}

TEST_F(RankRows, APictureThatComesAfterItsRowShowsAnotherEntryStaysAway) {
  Ship("medias/a.b/ada.json",
       "[" +
           sdk::CachedImage("", engine::Sprite::Of(std::make_shared<engine::Texture>(engine::Bitmap({3, 2}))))
               .ToString() +
           "]");
  RankLine& reused = NewLine(NewObject("Reused"));
  // The witness asks for the same picture and tells when it has arrived. Without it, an empty
  // reused row might just mean that nothing had loaded yet.
  RankLine& witness = NewLine(NewObject("Witness"));
  const UserRank ada(Json(R"({"id": "ada", "photo": {"url": "https://a.b/ada.png"}})"));
  reused.Init(ada, 1);
  witness.Init(ada, 1);
  reused.Init(UserRank(Json(R"({"id": "bob"})")), 2);
  WaitUntil([&] { return witness.Fields.Profile->sprite() != nullptr; });
  RunFrames(3);
  EXPECT_EQ(reused.Fields.Profile->sprite(), nullptr) << "ada's picture on bob's row";
}

TEST_F(RankRows, ThePlayersOwnRowShowsOnlyAScore) {
  engine::SceneObject& mine = NewObject("Mine");
  auto& controller = mine.Add<YourController>();
  controller.yourLine = NewLine(mine.AddChild("Line"));
  // A zero score and a missing my_rank both hide the whole object. The shown case comes last, so
  // the controller must also bring a hidden row back.
  for (const auto& [board, shown] : {std::pair{R"({"my_rank": {"id": "ada", "best_score": 0}})", false},
                                     {"{}", false},
                                     {R"({"my_rank": {"id": "ada", "best_score": 5, "rank": 9}})", true}}) {
    controller.Init(RankResponse(Json(board)));
    EXPECT_EQ(mine.active(), shown) << board;
  }
  EXPECT_EQ(controller.yourLine->Fields.Position->text(), "9");
}

}  // namespace
}  // namespace Velkor::Services::MetaGame::Ranking

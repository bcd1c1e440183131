/*
 * Drives the account calls, the SDK start-up and the action tokens against a scripted backend and
 * a test clock. A test scripts its replies first, makes a call, waits for its promise, and then
 * looks at the profile, the session or the request that was sent. Restart begins a new run over
 * the stored data, which is how tests tell what was saved from what was only in memory. The
 * fixture starts offline, so tests of the backend call Restart with Players::Online before
 * anything else.
 */
#include "sdk/core/account/account.h"

#include "engine/render/sprite.h"
#include "sdk/core/account/action_token.h"
#include "sdk/core/account/session.h"
#include "sdk/core/request/api_request.h"
#include "sdk/core/sdk.h"
#include "sdk/core/service_hooks.h"
#include "tests/sdk/core/backend_test.h"

namespace sdk {
namespace {

using namespace std::chrono_literals;
using Accounts = BackendTest;
using Velkor::SDK;
using enum SelfUser::CURRENCY;

// Five coins are saved, then a logout, three hours and a restart pass. The profile must still hold
// 5, and both ways of asking for it must give the same object.
TEST_F(Accounts, TheLocalProfileIsOneObjectARunHoweverOld) {
  Account::GetMyLocalProfile()->WalletOf(COINS).AddAmount(5);
  Account::GetMyLocalProfile()->Save();
  Account::Logout();
  host().Advance(3 * 3600);
  Restart();
  const auto profile = Account::GetMyLocalProfile();
  EXPECT_EQ(profile, Await(Account::GetProfile()));
  EXPECT_EQ(profile->Id, "LOCAL");
  // Taking 6 from 5 throws and must leave the 5 untouched, which the next line checks.
  EXPECT_THROW(profile->WalletOf(COINS).AddAmount(-6), std::runtime_error);
  EXPECT_EQ(profile->WalletOf(COINS).Amount, 5);
  EXPECT_EQ(AwaitError(Account::UpdateUserData(profile)), "Cannot update another user than yourself");
  EXPECT_EQ(AwaitCode(profile->ProfilePicture()), 700);
}

TEST_F(Accounts, AskingForTheLocalProfileByItsIdLosesNoWallet) {
  Account::GetMyLocalProfile()->WalletOf(COINS).AddAmount(5);
  Account::GetMyLocalProfile()->Save();
  Restart();
  const auto byId = Await(Account::GetProfile("LOCAL", false, true));
  EXPECT_EQ(byId, Account::GetMyLocalProfile());
  EXPECT_EQ(Account::GetMyLocalProfile()->WalletOf(COINS).Amount, 5);
}

TEST_F(Accounts, OnlineTheBackendRefreshesTheOneProfileInPlace) {
  Restart(Players::Online);
  Session::Instance().Init({{"id", "ada"}, {"token", "secret"}});
  // The reply names "bob" although "ada" was asked for, so the call fails and nothing may be
  // stored under her key.
  AnswerData("*", R"({"profile": {"id": "bob"}})");
  EXPECT_EQ(AwaitCode(Account::GetProfile("ada", false, true)), -1);
  EXPECT_FALSE(Velkor::DataCache::HasDataKey("UserAccount_ada"));

  const auto held = Account::GetMyLocalProfile();
  held->Save();
  host().Advance(3 * 3600);
  AnswerData("*", R"({"profile": {"id": "ada", "coins": 9, "max_strike": 4}})");
  // The caller's old pointer comes back: a refresh writes into the existing object, so code that
  // holds the profile sees the new values.
  EXPECT_EQ(Await(Account::GetProfile("ada", false, true)), held);
  // The promise may settle before the backend's values have arrived, so the coins are waited for
  // rather than read at once.
  WaitUntil([&] { return held->WalletOf(COINS).Amount == 9; });
  EXPECT_EQ(Account::GetMyLocalProfile(), held);
  // This run is not online, so the strike limit of 4 can only come from the stored copy.
  Restart();
  EXPECT_EQ(Account::GetMyLocalProfile()->MaxStrike, 4);
}

TEST_F(Accounts, AStoredProfileOfTheWrongShapeStillKeepsWhatIsEarned) {
  // Each pair holds the stored array and the coins expected after earning 5. Only a first element
  // that is an object counts: "bob" brings 3, which makes 8, while the 2 coins behind "x" are
  // ignored and leave 5.
  const std::vector<std::pair<std::string, int>> cases = {{"[5]", 5},
                                                          {R"(["x", {"id": "LOCAL", "coins": 2}])", 5},
                                                          {"[[1]]", 5},
                                                          {R"([{"id": "bob", "coins": 3}])", 8}};
  for (const auto& [stored, coins] : cases) {
    StartOver();
    Velkor::DataCache::CacheJSONArray("UserAccount_LOCAL", Velkor::JSONNode::Parse(stored).AsArray());
    Restart();
    EXPECT_EQ(Account::GetMyLocalProfile()->Id, "LOCAL") << stored;
    Account::GetMyLocalProfile()->AddToWallet(COINS, 5);
    Restart();
    EXPECT_EQ(Account::GetMyLocalProfile()->WalletOf(COINS).Amount, coins) << stored;
  }
}

// Runs one table of calls twice. Offline, the error is there without waiting; online, the same
// calls must reach their route with the form in exactly this order.
TEST_F(Accounts, EachOperationIsRefusedOfflineAndPostsItsFormOnline) {
  struct Operation {
    std::function<Promise<>()> call;
    std::string route, form;
  };
  // The calls return promises of different types. An empty continuation turns them into Promise<>,
  // so they fit in one table.
  const auto ignoringResult = [](auto call) { return [call] { return call().Then([] {}); }; };
  const std::vector<Operation> operations = {
      {ignoringResult([] { return Account::Create("m", "p", "Ada", "", "ada"); }), "create",
       "mail=m&password=p&firstname=Ada&slug=ada&"},
      {ignoringResult([] { return Account::LoginWithFacebook("m", "7", "", "", "2", "", "", "", "t"); }),
       "login/facebook", "mail=m&facebook_id=7&gender=2&access_token=t&"},
      {ignoringResult([] { return Account::AskForgottenPassword("m"); }), "password/forgotten", "mail=m&"},
      {ignoringResult(Account::Resume), "resume", ""},
      {ignoringResult([] { return Account::UpdateUserName("Ada"); }), "update/username", "username=Ada&"}};

  for (const Operation& operation : operations)
    EXPECT_EQ(operation.call().error().message(), "OFFLINE SELECTED") << operation.route;

  Restart(Players::Online);
  AnswerData("*", R"({"id": "ada", "token": "secret"})");
  for (const Operation& operation : operations) {
    Await(operation.call());
    EXPECT_EQ(lastRequest().target, "/stage/frelto/user/" + operation.route);
    // Empty arguments are left out of the form: Create gets no last name, so "slug" follows
    // "firstname" directly. Resume has no fields of its own, so its body starts at "deviceId=".
    EXPECT_THAT(lastRequest().body, testing::StartsWith(operation.form + "deviceId="));
  }
}

TEST_F(Accounts, AProfileReadsBackWhatItWrites) {
  const SelfUser profile(Json(R"({"first_name": "Ada", "gender": 2, "photo": {"url": "u"}, "soft_currency": 3,
                                  "last_checkin": "2024-02-29T23:59:58", "daily_reward_strike_start": "soon"})"));
  const SelfUser copy(profile.ToJSON());
  EXPECT_EQ(copy.ToString(), profile.ToString());
  // The space is the separator before the last name, which is empty here.
  EXPECT_EQ(copy.ToJSON()["name"].ToText(), "Ada ");
  EXPECT_EQ(copy.Gender, 2);
  // Two seconds before 1 March of a leap year, so the stored time has to fall on 29 February.
  EXPECT_EQ(copy.LastCheckin, std::chrono::local_days(2024y / 3 / 1) - 2s);
  // "soon" is no date and reads as the minimum date instead of failing.
  EXPECT_EQ(copy.DailyRewardStrikeStart, kMinimumDate);
}

TEST_F(Accounts, AnUpdateIsSavedWithItsGenderAndKeepsWhatItLacks) {
  Session::Instance().Init({{"id", "ada"}});
  Account::GetMyLocalProfile()->LastName = "Byron";
  // A default user is refused and Update answers false, leaving the last name set above in place.
  EXPECT_FALSE(Account::GetMyLocalProfile()->Update(User()));
  // The id matches the session's, as an update needs. The gender comes as the text "2" and must be
  // read as a number, and the missing last name must not erase "Byron".
  Await(Account::UpdateUserData(
      std::make_shared<SelfUser>(Json(R"({"id": "ada", "gender": "2", "coins": 7})"))));
  Restart();
  const auto profile = Account::GetMyLocalProfile();
  EXPECT_EQ(profile->Gender, 2);
  EXPECT_EQ(profile->LastName, "Byron");
  EXPECT_EQ(profile->WalletOf(COINS).Amount, 7);
}

TEST_F(Accounts, AFailedStartUpIsBegunAgainAndOneWithoutAnAccountServesAll) {
  const auto first = SDK::Init(true);
  // While a start-up is pending, a second caller gets the same promise. Once it has failed, the
  // next call must give a new one, or one failure would last for the whole run.
  EXPECT_EQ(SDK::Init(true), first);
  EXPECT_TRUE(SDK::Init(false).resolved());
  EXPECT_EQ(AwaitError(first), "OFFLINE SELECTED");
  EXPECT_NE(SDK::Init(true), first);
  Await(SDK::Init(false));
  // This would fail offline by itself, but the start-up without an account has finished and now
  // answers for it.
  EXPECT_TRUE(Await(SDK::Init(true)).IsSuccess());
}

TEST_F(Accounts, OnlineAnUnknownPlayerGetsAnAnonymousAccount) {
  Restart(Players::Online);
  AnswerError("/stage/frelto/user/authentify", 901);
  EXPECT_EQ(AwaitCode(SDK::Init(true)), 901);

  // Code 901 above ended the start-up, whereas 302 means an unknown player and leads on to the
  // anonymous account. GetProfile triggers this by itself, with no further Init here.
  AnswerError("/stage/frelto/user/authentify", 302);
  AnswerData("/stage/frelto/user/create/anonymous", R"({"id": "ada", "token": "secret"})");
  AnswerData("/stage/frelto/user/get/profile", R"({"profile": {"id": "bob", "username": "Bob"}})");
  EXPECT_EQ(Await(Account::GetProfile("bob"))->UserName, "Bob");
  // Index 2 is the creation request, since the two calls to authentify came before it.
  EXPECT_EQ(server.requests().at(2).field("team").value, "frelto");
  EXPECT_EQ(lastRequest().field("token").value, "secret");
  EXPECT_TRUE(Session::Instance().IsAnonymous);
  // Fetching "bob" must not replace the player's own profile, which belongs to the new account.
  EXPECT_EQ(Account::GetMyLocalProfile()->Id, "ada");
}

TEST_F(Accounts, OnlineALoginOpensTheSessionOnlyWhenItNamesAnAccount) {
  Restart(Players::Online);
  // One reply serves both calls: it answers the slug question, but it has no id, so the login must
  // fail and leave the session closed.
  AnswerData("*", R"({"available": true})");
  EXPECT_TRUE(Await(Account::CheckSlugAvailable("ada")));
  EXPECT_EQ(AwaitError(Account::Login("mail", "word")), "The backend's reply names no account");
  EXPECT_FALSE(Session::Instance().IsOpen());

  AnswerData("*", R"({"id": "ada", "token": "secret", "new_user": true})");
  EXPECT_TRUE(Await(Account::Login("mail", "word")).IsNewUser);
  EXPECT_FALSE(Session::Instance().IsAnonymous);
  const auto picture = engine::Sprite::Of(std::make_shared<engine::Texture>(engine::Bitmap({1, 1})));
  EXPECT_EQ(Await(Account::UpdateUser("ada", "Ada", "", "", "", picture)), Account::GetMyLocalProfile());
  // An uploaded picture travels as a PNG file, which begins with these four bytes.
  EXPECT_THAT(lastRequest().field("file").value, testing::StartsWith("\x89PNG"));
}

TEST_F(Accounts, OnlineAStartUpOutlivesAPoolThatCannotBeSent) {
  Restart(Players::Online);
  Session::Instance().Init({{"id", "ada"}, {"token", "secret"}});
  // Leaves a request in the stored queue, as an earlier run would. Its route answers 703, and
  // start-up must log that once and still succeed.
  Velkor::DataCache::CacheOne(
      "POOLED_REQUESTS",
      std::make_shared<Velkor::Services::DevTools::Request::APIRequest>("/admin/x", JSONObject(), false));
  OpenMemberSessions();
  AnswerData("*", "{}");
  AnswerError("/stage/api/admin/x", 703);
  EXPECT_TRUE(Await(SDK::Init(true)).IsSuccess());
  EXPECT_EQ(CountLogged("Failed to flush the requests queue"), 1);
}

TEST_F(Accounts, ServicesLoadInOrderWithoutAnAccount) {
  ExpectError("Failed to init the SDK with account creation");
  // Achievements load only when the application's modules name them: "{}" gives "SI", and with the
  // module the order is "ASI". The doubled braces below are how fmt writes a single one.
  for (auto [modules, expected] : {std::pair{"{}", "SI"}, {R"({"achievements": {}})", "ASI"}}) {
    Ship("application.json", fmt::format(R"([{{"modules": {}}}])", modules));
    Restart();
    std::string ran;
    const auto step = [&ran](char letter) {
      return [&ran, letter] {
        ran += letter;
        return Promise<>::Resolved();
      };
    };
    ServiceHooks::Instance() = {
        .initAchievements = step('A'), .initShop = step('S'), .loadStartingInventory = step('I')};
    EXPECT_TRUE(Await(SDK::InitServices()));
    EXPECT_EQ(ran, expected);
  }
}

// Both tokens are made without moving the test clock, so the time alone could not tell them apart.
TEST_F(Accounts, TicketsOfOneInstantDiffer) {
  const ActionToken ticket("daily_reward", nullptr);
  EXPECT_THAT(ticket.action_token, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_NE(ticket.action_token, ActionToken("daily_reward", nullptr).action_token);
  // Rebuilding from JSON keeps the action and the date, and the null data is written as an empty
  // object. The exact date can be expected only because the clock is the test's own.
  EXPECT_THAT(
      ActionToken(ticket.ToJSON()).ToString(),
      testing::StartsWith(R"({"data":{},"action_id":"daily_reward","date":1709553600000,"action_token":")"));
}

}  // namespace
}  // namespace sdk

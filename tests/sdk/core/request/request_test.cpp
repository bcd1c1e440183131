/*
 * Tests what requests carry for players and for administrators, and what their replies do to the
 * sessions. Calls go through the request handler to the loopback server, and the tests then read
 * the recorded target and form fields. Players have one stored session, while administrators have
 * one member session per environment. A wrong-token reply closes the session that the call was
 * made with, and failures reach the caller as codes.
 */
#include "sdk/core/account/session.h"
#include "sdk/core/application/application_controller.h"
#include "sdk/core/back_office/member_controller.h"
#include "sdk/core/request/encryption.h"
#include "sdk/core/request/request_handler.h"
#include "sdk/core/sdk.h"
#include "tests/sdk/core/backend_test.h"

namespace Velkor::Services {
namespace {

using Nimbora::MemberController;
using sdk::Session;
using testing::ElementsAre;

class Requests : public BackendTest {
 protected:
  /// Started as a player, because an administrator's start-up makes a request of its own.
  Requests() { Await(RequestHandler::Init(false)); }
};

TEST_F(Requests, APlayersCallCarriesItsFieldsInOrderAndItsSignature) {
  // A slug with a slash, dots and a space must stay one path segment; it is sent as "..%2Fa%20b".
  ApplicationController::Application()->Slug = "../a b";
  host().deviceInfo.language = "French";
  Session::Instance().Init({{"id", "ada"}, {"token", "secret"}});
  AnswerData("*", "{}");
  RunFrames();
  // Fixes the clock just before the call, since the signature depends on it. The request carries
  // milliseconds: 1709553600 becomes 1709553600000.
  host().utcSeconds = 1709553600;
  Await(RequestHandler::Post("/public/signed/buy", Json(R"({"item": {"n": 2}})")));

  EXPECT_EQ(lastRequest().target, "/stage/..%2Fa%20b/public/signed/buy");
  EXPECT_THAT(lastRequest().fieldNames(), ElementsAre("item", "signature", "timestamp", "deviceId",
                                                      "app_version", "language", "device", "id", "token"));
  // As the openssl command gives it for "1709553600000ada" and the vector "fdgaaaaafdgaaaaa".
  EXPECT_EQ(lastRequest().field("signature").value, "pHu/Zp5l1+1TTLLpOiQugm6Fgy58MduIDii5mtmT704=");
  // A nested object is sent as its JSON text, percent-encoded: {"n":2} becomes %7B%22n%22%3A2%7D.
  EXPECT_THAT(lastRequest().body, testing::StartsWith("item=%7B%22n%22%3A2%7D&"));
  EXPECT_THAT(lastRequest().body,
              testing::EndsWith("&timestamp=1709553600000&deviceId=scripted-device&app_version=1.0.0"
                                "&language=fr&device=android&id=ada&token=secret"));
  EXPECT_THROW(DevTools::Encryption::Encrypt(1, 9'999'999), std::invalid_argument);
}

TEST_F(Requests, AnAdministratorsCallNeedsAMemberAndMayCarryAFile) {
  AnswerData("*", "{}");
  // Without an open member session the call fails with 607 before anything is sent; the target
  // list below holds just the later call.
  EXPECT_EQ(AwaitCode(RequestHandler::PostAsAdmin("/admin/icon")), 607);
  OpenMemberSessions();
  // The zero byte in the middle would cut the file short if it were handled as a C string. The
  // expected value below is given its length for the same reason.
  const DevTools::Request::FormFile icon(std::vector<std::uint8_t>{'a', 0, 'b'}, "icon.png");
  Await(RequestHandler::PostAsAdmin("/admin/icon", nullptr, false, false, icon));

  EXPECT_THAT(targets(), ElementsAre("/stage/api/admin/icon"));
  const auto sent = lastRequest();
  EXPECT_THAT(sent.fieldNames(), ElementsAre("file", "device", "deviceId", "id", "token"));
  EXPECT_EQ(sent.field("file").value, std::string("a\0b", 3));
  // The content type follows from the file name's ending.
  EXPECT_EQ(sent.field("file").contentType, "image/png");
  EXPECT_EQ(sent.field("deviceId").value, "ADMIN_scripted-device");
}

TEST_F(Requests, EachBackendGetsItsOwnMembersToken) {
  AnswerData("*", "{}");
  OpenMemberSessions();
  // One call goes to both backends, and the answers are keyed by environment.
  EXPECT_EQ(Await(RequestHandler::PostAsAdminForStageProd("/admin/x", {{"a", 1}}, false)).size(), 2u);
  for (const auto& sent : server.requests()) {
    EXPECT_EQ(sent.field("token").value,
              sent.target.starts_with("/stage") ? "STAGE-secret" : "PRODUCTION-secret");
  }
  // An edition fixed to LOCAL leaves one backend, so the same call now gives one answer.
  sdk::Edition::Use(sdk::Edition(Players::Offline, "http", foundation::ENVIRONMENT::LOCAL));
  EXPECT_THAT(Await(RequestHandler::PostAsAdminForStageProd("/admin/x")),
              ElementsAre(testing::Key(foundation::ENVIRONMENT::LOCAL)));
  EXPECT_EQ(lastRequest().field("token").value, "LOCAL-secret");
}

TEST_F(Requests, AWrongTokenEndsTheSessionThatItBelongsTo) {
  AnswerError("*", 601);
  Session::Instance().Init({{"id", "ada"}, {"token", "secret"}});
  OpenMemberSessions();
  EXPECT_EQ(AwaitCode(RequestHandler::PostAsAdmin("/admin/x")), 601);
  EXPECT_FALSE(MemberController::IsSessionOpen());
  Restart();
  // The administrator's wrong token closed the member session, but the player's is still there,
  // even when read back after a restart.
  EXPECT_EQ(Session::Instance().Token, "secret");
  EXPECT_EQ(AwaitCode(RequestHandler::Post("/public/x")), 601);
  // Shows that the closing was stored too, and not just made in memory.
  Restart();
  EXPECT_FALSE(Session::Instance().IsOpen());
}

// A 601 may close a session only if the session still has the token that the call was sent with.
// Otherwise a slow reply would log out a user who has just logged in again.
TEST_F(Requests, AWrongTokenThatComesAfterANewLoginLeavesTheNewSessionOpen) {
  // The reply waits until the test has logged in anew.
  const auto held = std::make_shared<std::atomic<int>>(0);
  // The flag is 1 once the request has arrived and 2 when the reply may go. The handler gives up
  // after 500 waits of 10 ms, about 5 seconds, so a failed test can't block it forever. It holds
  // the flag by shared pointer, so the flag lives as long as the handler.
  server.AnswerWith("*", [held](const LoopbackServer::Request&) {
    held->store(1);
    for (int i = 0; i < 500 && held->load() == 1; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return LoopbackServer::Reply{R"({"status": 0, "errors": [{"code": 601, "message": "No"}]})"};
  });
  const auto lateReply = [&](const Promise<APIResponse>& call, const std::function<void()>& logInAgain) {
    // The new login must not come before the request has arrived with the old token.
    WaitUntil([&] { return held->load() == 1; });
    logInAgain();
    held->store(2);
    EXPECT_EQ(AwaitCode(call), 601);
    held->store(0);
  };

  Session::Instance().Init({{"id", "ada"}, {"token", "secret"}});
  lateReply(RequestHandler::Post("/public/x"),
            [] { Session::Instance().Init({{"id", "bob"}, {"token", "fresh"}}); });
  EXPECT_EQ(Session::Instance().Token, "fresh");

  OpenMemberSessions();
  lateReply(RequestHandler::PostAsAdmin("/admin/x"), [] {
    for (auto& [environment, session] : MemberController::SESSIONS()) {
      session.Open({{"id", "member"}, {"token", "fresh"}});
    }
  });
  EXPECT_TRUE(MemberController::IsSessionOpen());
  Restart();
  EXPECT_EQ(Session::Instance().Token, "fresh");
}

TEST_F(Requests, APingGoesToProductionWhateverTheWorkspaceSays) {
  // This reply has no status or data, yet the ping hands it on as it is; other calls would take it
  // for an unknown error.
  server.Answer("/production", {R"({"up": true})"});
  EXPECT_TRUE(Await(SDK::Ping())["up"].ToBool());
  // A call without fields still sends a body.
  EXPECT_EQ(lastRequest().body, "Fill=Empty");
}

TEST_F(Requests, AReplyThatIsNoEnvelopeIsAnUnknownError) {
  // The cases run from no text at all to JSON of the wrong shape: a failure without errors, an
  // error that is no object, and data cut off midway.
  for (const char* body : {"", "<html>", "[1]", "{}}", R"({"status": 0, "errors": []})",
                           R"({"status": 1, "errors": [7]})", R"({"status": 1, "data": {"a": "cut)"}) {
    server.Answer("*", {body});
    EXPECT_EQ(AwaitCode(RequestHandler::Post("/public/x")), -1) << body;
  }
}

TEST_F(Requests, LogFormsHideSecretsThatTheJsonKeeps) {
  // There is no status here, which counts as an error. A known code is printed by name and an
  // unknown one, 712, as its number, with an empty message where none is given.
  const APIResponse reply(Json(R"({"data": {"apps": [{"keystorePass": "secret"}], "token": "secret"},
                                   "errors": [{"code": 601, "message": "No"}, {"code": 712}]})"));
  EXPECT_EQ(reply.ToString(),
            "Status : ERROR\nData : {\"apps\":[{\"keystorePass\":\"***\"}],\"token\":\"***\"}\n"
            "Errors : [\tCode : WRONG_TOKEN\n\tMessage : No\n\tCode : 712\n\tMessage : \n]");
  EXPECT_EQ(reply.ToJSON()["data"]["token"].ToText(), "secret");
  // ToJSON fills in what the reply lacks, and the text "1" becomes the number 1.
  EXPECT_EQ(APIResponse(Json(R"({"status": "1"})")).ToJSON().ToString(),
            R"({"data":{},"status":1,"errors":[]})");

  Session::Instance().Init({{"id", "ada"}, {"token", "secret"}});
  OpenMemberSessions();
  for (const std::string& text :
       {Session::Instance().ToString(), Application(Json(R"({"keystorePass": "secret"})")).ToString(),
        MemberController::SESSIONS().begin()->second.ToString()}) {
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("secret")));
  }
}

}  // namespace
}  // namespace Velkor::Services

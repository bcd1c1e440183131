/*
 * Sends real requests to a loopback server and checks both ends: what the server received and how
 * the promise settled. Serve sets the reply for the root path and returns its address, so a test
 * can nest it in the call that makes the request. Posts, gets and downloads differ in which
 * replies they reject, and the tests set those rules side by side. Building a query string needs
 * no server and is tested without the fixture.
 */
#include "foundation/net/web_request.h"

#include "engine/scene/behaviour.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace Velkor::Tools::NET {
namespace {

using testing::HasSubstr;
using FormFile = WebRequest::FormFile;

class Web : public EngineTest {
 protected:
  std::string Serve(std::string body, int status = 200) {
    server.Answer("/", {std::move(body), status, {{"Date", "today"}}});
    return server.url("/");
  }

  LoopbackServer server;
};

TEST_F(Web, APostSendsEachParameterAsOneField) {
  // A nested object travels as its JSON text in a single field.
  const JSONObject parameters = {{"a", 1}, {"b", "x &é"}, {"c", JSONObject{{"d", true}}}};
  EXPECT_EQ(Await(WebRequest::PostRequest(Serve(R"({"status":1})"), parameters))["status"], 1);
  const auto request = server.requests().back();
  EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
  EXPECT_THAT(request.fieldNames(), testing::ElementsAre("a", "b", "c"));
  EXPECT_EQ(request.field("b").value, "x &é");
  EXPECT_EQ(request.field("c").value, R"({"d":true})");

  const JSONObject none;
  EXPECT_FALSE(Await(WebRequest::PostRequest(Serve("<html>"), none)));
  EXPECT_EQ(server.requests().back().body, "Fill=Empty");
  // A post without parameters puts the filler into the caller's own object, even though that is
  // const.
  EXPECT_EQ(none["Fill"], "Empty");
}

TEST_F(Web, AFileMakesThePostMultipart) {
  // A zero byte, a line break and dashes are what a multipart body could trip over; the length
  // keeps the bytes after the zero.
  const std::string bytes("\x89\0\r\n--", 6);
  // The type follows from the file's name: without an extension it is plain "text".
  for (const auto& [name, type] : {std::pair{"photo.png", "image/png"},
                                   {"data.json", "text/json"},
                                   {"assetbundle", "text"},
                                   {"archive.ASSETBUNDLE", "application/octet-stream"}}) {
    engine::WriteFile(host().dataFolder() / name, bytes);
    Await(WebRequest::PostRequest(Serve("{}"), {{"a", 1}}, 0, FormFile(host().dataFolder() / name)));
    const auto request = server.requests().back();
    EXPECT_THAT(request.contentType, HasSubstr("multipart/form-data"));
    EXPECT_EQ(request.field("file").fileName, name);
    EXPECT_EQ(request.field("file").contentType, type);
    EXPECT_EQ(request.field("file").value, bytes);
    EXPECT_EQ(request.field("a").value, "1");
  }
}

TEST_F(Web, APostRejectsWhenAnythingFails) {
  const FormFile missing(host().dataFolder() / "missing.png");
  EXPECT_THAT(AwaitError(WebRequest::PostRequest(Serve("{}"), {}, 0, missing)), HasSubstr("missing.png"));
  // This has to come before the other posts, which would fill the list. It shows that a missing
  // file rejects before anything is sent.
  EXPECT_TRUE(server.requests().empty());
  // The status alone rejects here, since the body would parse.
  EXPECT_THAT(AwaitError(WebRequest::PostRequest(Serve("{}", 500))), HasSubstr("500"));
  EXPECT_THAT(AwaitError(WebRequest::PostRequest(Serve("{}}"))), HasSubstr("JSON Parse"));

  // The server never replies, so only the limit of 1 passed below can end the request.
  server.Answer("/", {.delivery = LoopbackServer::Reply::Delivery::Never});
  EXPECT_THAT(AwaitError(WebRequest::PostRequest(server.url("/"), {}, 1)), HasSubstr("timeout"));
}

TEST_F(Web, AToolsOwnPostSettlesThePromiseThatItWasGiven) {
  auto& tool = NewObject().Add<engine::Behaviour>();
  engine::HttpForm form;
  form.AddField("a", "1");
  // The promises are const and handed over, yet settle here, so the coroutine works on the same
  // shared state.
  const engine::Promise<JSONNode> answered, refused;
  tool.StartTask(WebRequest::PostRequestCoroutineEditor(Serve(R"({"n":2})"), form, answered));
  EXPECT_EQ(Await(answered)["n"], 2);
  EXPECT_EQ(server.requests().back().body, "a=1");
  tool.StartTask(WebRequest::PostRequestCoroutineEditor(Serve("{}", 500), form, refused));
  EXPECT_THAT(AwaitError(refused), HasSubstr("500"));
}

TEST_F(Web, AGetParsesEvenAnErrorsBody) {
  // Unlike a post, a get resolves on status 404 and hands over the body. Text that can't be parsed
  // or a transfer cut short still rejects.
  EXPECT_EQ(Await(WebRequest::GetRequest(Serve(R"({"error":3})", 404)))["error"], 3);
  EXPECT_THAT(AwaitError(WebRequest::GetRequest(Serve("]"))), HasSubstr("JSON Parse"));
  server.Answer("/", {.body = "{}", .delivery = LoopbackServer::Reply::Delivery::CutShort});
  EXPECT_THAT(AwaitError(WebRequest::GetRequest(server.url("/"))), HasSubstr("partial"));
}

TEST_F(Web, DownloadsWantAGoodReplyWithABody) {
  EXPECT_EQ(Await(WebRequest::DownloadTextFile(Serve("text"))), "text");
  EXPECT_EQ(Await(WebRequest::DownloadHeaders(Serve("text"))).at("date"), "today");
  EXPECT_EQ(Await(WebRequest::DownloadJSON(Serve("{a:1}")))["a"], 1);
  // An empty array resolves to a value that tests false, while bare text is an error that names
  // the address.
  EXPECT_FALSE(Await(WebRequest::DownloadJSON(Serve("[]"))));
  EXPECT_EQ(AwaitError(WebRequest::DownloadJSON(Serve("text"))),
            "Can't parse content at url : " + server.url("/"));
  // An empty body rejects too, but with an empty message.
  EXPECT_EQ(AwaitError(WebRequest::DownloadHeaders(Serve(""))), "");
  EXPECT_THAT(AwaitError(WebRequest::DownloadTextFile(Serve("gone", 404))), HasSubstr("404"));
}

TEST(QueryStrings, AreEncodedAndPlacedBeforeTheFragment) {
  // The dollar sign has to stay unencoded, while the space, &, = and # become %20, %26, %3D and
  // %23.
  const JSONObject query = {{"a b", "1&2=#"}, {"id", "$idfa"}};
  for (const auto& [url, built] : {std::pair{"http://h/p", "http://h/p?a%20b=1%262%3D%23&id=$idfa"},
                                   {"http://h/p?", "http://h/p?a%20b=1%262%3D%23&id=$idfa"},
                                   {"http://h/p?x=1", "http://h/p?x=1&a%20b=1%262%3D%23&id=$idfa"},
                                   {"http://h/p#top?x", "http://h/p?a%20b=1%262%3D%23&id=$idfa#top?x"}}) {
    EXPECT_EQ(WebRequest::BuildQueryString(url, query), built);
  }
  // An empty query still adds the question mark.
  EXPECT_EQ(WebRequest::BuildQueryString("http://h/p", {}), "http://h/p?");
}

}  // namespace
}  // namespace Velkor::Tools::NET

/*
 * Sends real requests to a server on this machine and checks what the caller gets back. Tests set
 * an answer for a path, await the request, and then look at the response or at what the server
 * recorded. A plain Get resolves even when it fails and carries its error in the response, whereas
 * Download rejects with a message. The file tests also watch the target folder during and after a
 * transfer.
 */
#include "engine/net/http.h"

#include "engine/net/url.h"
#include "engine/storage/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Delivery = LoopbackServer::Reply::Delivery;

class HttpTest : public EngineTest {
 protected:
  // Gives the response to a request that the server answers with a 302 to that location, which may
  // be a path or a full address.
  HttpResponse GetRedirectedTo(std::string location) {
    server.Answer("/moved", {.status = 302, .headers = {{"Location", std::move(location)}}});
    return Await(Http::Get(server.url("/moved")));
  }

  LoopbackServer server;
};

TEST_F(HttpTest, AGetGivesTheLastReplyOfItsRedirects) {
  server.Answer("/here", {.body = "hello", .headers = {{"date", "today"}}});
  const HttpResponse response = GetRedirectedTo("/here");
  EXPECT_EQ(response.error(), "");
  EXPECT_EQ(response.body, "hello");
  // Sent as "date" and found as "Date", because header names ignore case.
  EXPECT_EQ(response.headers.at("Date"), "today");
  // The headers are those of the last reply, without any from the redirect itself.
  EXPECT_FALSE(response.headers.contains("Location"));
}

TEST_F(HttpTest, AFormIsUrlEncodedUntilItHoldsAFile) {
  HttpForm form;
  form.AddField("z", "a&b=c é");
  form.AddField("a", "{}");
  Await(Http::Post(server.url("/"), form));
  // The length is given because the bytes begin with a zero, where a plain literal would end. They
  // look like a boundary line, so they survive only if the form's real boundary differs.
  const std::string bytes("\0\r\n--form-boundary-00000000\r\n", 29);
  form.AddFile("file", bytes, "a\"\r\nb.bin");
  Await(Http::Post(server.url("/"), form));

  const auto sent = server.requests();
  EXPECT_EQ(sent.at(0).contentType, "application/x-www-form-urlencoded");
  // Fields keep the order in which they were added. A space becomes %20, and é becomes its two
  // UTF-8 bytes.
  EXPECT_EQ(sent.at(0).body, "z=a%26b%3Dc%20%C3%A9&a=%7B%7D");
  EXPECT_THAT(sent.at(1).fieldNames(), ElementsAre("z", "a", "file"));
  EXPECT_EQ(sent.at(1).field("z").value, "a&b=c é");
  EXPECT_EQ(sent.at(1).field("file").value, bytes);
  // The quote and the line break are escaped, or they would end the name and start a new header
  // line.
  EXPECT_EQ(sent.at(1).field("file").fileName, "a%22%0D%0Ab.bin");
  EXPECT_EQ(sent.at(1).field("file").contentType, "application/octet-stream");
}

TEST_F(HttpTest, AnErrorStatusIsNamedAndKeepsItsBody) {
  server.Answer("/", {.body = "less, please", .status = 413});
  const HttpResponse response = Await(Http::Get(server.url("/")));
  // A reply did arrive, so networkError stays empty and only error() names the status.
  EXPECT_EQ(response.networkError, "");
  EXPECT_EQ(response.error(), HttpResponse::kPayloadTooLarge);
  EXPECT_EQ(response.body, "less, please");
}

TEST_F(HttpTest, OtherSchemesAreRefusedAlsoAfterARedirect) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/a", "gopher://127.0.0.1/"}) {
    EXPECT_THAT(Await(Http::Get(url)).networkError, HasSubstr("http and https")) << url;
    // The same address is tried once more as the target of a redirect, since checking only the
    // first address would let it through.
    EXPECT_THAT(GetRedirectedTo(url).networkError, HasSubstr("http and https")) << url;
  }
}

TEST_F(HttpTest, AnUntrustedServerIsSentNothing) {
  const LoopbackServer impostor(LoopbackServer::Security::SelfSignedTls);
  EXPECT_THAT(Await(Http::Get(impostor.url("/"))).networkError, HasSubstr("certificate"));
  // The certificate is refused before the request goes out, so the server has none on record.
  EXPECT_TRUE(impostor.requests().empty());
}

TEST_F(HttpTest, LateHugeAndBrokenRepliesFail) {
  server.Answer("/late", {.delivery = Delivery::Never});
  server.Answer("/huge", {.body = std::string(5000, 'x')});
  server.Answer("/cut", {.body = "half", .delivery = Delivery::CutShort});
  EXPECT_EQ(AwaitError(Http::Download({.url = server.url("/late"), .timeoutSeconds = 0.05})),
            "Request timeout");
  // The reply's 5000 bytes exceed the 4000 allowed.
  EXPECT_EQ(AwaitError(Http::Download({.url = server.url("/huge"), .mostReplyBytes = 4000})),
            "The reply is too large");
  EXPECT_FALSE(Await(Http::Get(server.url("/cut"))).ok());
}

TEST_F(HttpTest, OnlyAFailedLookUpIsCalledUnresolved) {
  // Names under .invalid are reserved and never resolve, so the look-up fails on any network.
  const auto response = Http::Get("https://backend.invalid/");
  EXPECT_TRUE(response.pending());
  RunFrames();
  EXPECT_EQ(response.value().networkError, HttpResponse::kUnresolvedHost);
  EXPECT_EQ(GetRedirectedTo("http://backend.invalid/").networkError, HttpResponse::kUnresolvedHost);
  // This host needs no look-up, so the failure to connect must be worded differently.
  EXPECT_EQ(Await(Http::Get("http://127.0.0.1:1/")).networkError, "Cannot connect to destination host");
}

TEST_F(HttpTest, QuittingAbandonsARequestUnderWay) {
  server.Answer("/", {.delivery = Delivery::Never});
  const auto response = Http::Get(server.url("/"));
  // Makes sure that the server has the request before the engine is restarted, so that it is truly
  // under way.
  WaitUntil([&] { return !server.requests().empty(); });
  StartEngine();
  // An abandoned request neither resolves nor fails.
  EXPECT_TRUE(response.pending());
}

class DownloadToFile : public HttpTest {
 protected:
  std::vector<std::string> FilesInFolder() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(entry.path().filename());
    // A directory is listed in no set order, and the tests compare names by position.
    std::ranges::sort(names);
    return names;
  }

  std::filesystem::path folder = host().dataFolder() / "media";
  // Built from the folder, which must therefore be declared first.
  std::filesystem::path target = folder / "clip.mp4";
};

TEST_F(DownloadToFile, TheBodyLandsUnderATemporaryNameThatThenTakesThePlaceOfTheFile) {
  std::filesystem::create_directories(folder);
  WriteFile(target, "older");
  std::vector<std::string> seenDuringTheReply;
  server.AnswerWith("/clip", [&](const LoopbackServer::Request&) {
    // Runs before the body is sent, so it sees the folder in mid-download, with the older file
    // still in place.
    seenDuringTheReply = FilesInFolder();
    return LoopbackServer::Reply{.body = std::string(100'000, 'v')};
  });
  Await(Http::Download({.url = server.url("/clip")}, target));
  EXPECT_EQ(ReadFile(target), std::string(100'000, 'v'));
  EXPECT_THAT(FilesInFolder(), ElementsAre("clip.mp4"));
  ASSERT_THAT(seenDuringTheReply, testing::SizeIs(2));
  EXPECT_EQ(seenDuringTheReply.at(1), "clip.mp4");
  // The temporary name sorts before "clip.mp4" and does not contain that extension.
  EXPECT_THAT(seenDuringTheReply.at(0), testing::Not(HasSubstr(".mp4")));
}

TEST_F(DownloadToFile, AFailedReplyLeavesNoFileAndKeepsTheOldOne) {
  std::filesystem::create_directories(folder);
  WriteFile(target, "older");
  server.Answer("/missing", {.body = "no such clip", .status = 404});
  server.Answer("/cut", {.body = std::string(50'000, 'c'), .delivery = Delivery::CutShort});
  server.Answer("/huge", {.body = std::string(5000, 'h')});
  EXPECT_EQ(AwaitError(Http::Download({.url = server.url("/missing")}, target)), "404 Not Found");
  // The exact message is left open. "(resolved)" would mean that the cut download had succeeded.
  EXPECT_NE(AwaitError(Http::Download({.url = server.url("/cut")}, target)), "(resolved)");
  EXPECT_EQ(AwaitError(Http::Download({.url = server.url("/huge"), .mostReplyBytes = 4000}, target)),
            "The reply is too large");
  // The folder "none" does not exist, and that is reported rather than the 404.
  EXPECT_EQ(AwaitError(Http::Download({.url = server.url("/missing")}, folder / "none" / "clip.mp4")),
            "The reply cannot be written to its file");
  // The old file is alone in the folder, so none of the four failures left a temporary one behind.
  EXPECT_THAT(FilesInFolder(), ElementsAre("clip.mp4"));
  EXPECT_EQ(ReadFile(target), "older");
}

TEST_F(DownloadToFile, QuittingRemovesWhatWasWritten) {
  std::filesystem::create_directories(folder);
  server.Answer("/never", {.delivery = Delivery::Never});
  const auto never = Http::Download({.url = server.url("/never")}, target);
  WaitUntil([&] { return !server.requests().empty(); });
  // The temporary file is there before any reply arrives.
  EXPECT_THAT(FilesInFolder(), testing::SizeIs(1));
  StartEngine();
  EXPECT_TRUE(never.pending());
  EXPECT_THAT(FilesInFolder(), testing::IsEmpty());
}

TEST(Url, LookAlikesAreNotThisDevice) {
  for (const char* url : {"http://127.0.0.1:80/", "https://localhost", "http://[::1]/"}) {
    EXPECT_TRUE(IsLoopbackAddress(url)) << url;
  }
  for (const char* url :
       {"http://127.0.0.1.a.invalid/", "http://127.0.0.1@a.invalid/", "http://128.0.0.1/", ""}) {
    EXPECT_FALSE(IsLoopbackAddress(url)) << url;
  }
}

}  // namespace
}  // namespace engine

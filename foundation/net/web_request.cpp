/*
 * Sends GET and POST requests and turns the replies into JSON, text or headers. Most requests are
 * handed to the main thread first; the editor's coroutine posts directly and polls instead.
 * Failures are thrown inside `Then`, which turns them into rejections. The GET routes differ in
 * strictness: `GetRequest` parses whatever the transport delivered, while the downloads share one
 * check of status and body before they pick out their part.
 */
#include "foundation/net/web_request.h"

#include "engine/net/http.h"
#include "engine/net/url.h"
#include "foundation/core/hullan_log.h"
#include "foundation/tasks/promise_extensions.h"

namespace Velkor::Tools::NET {
namespace {

using engine::Http;
using engine::HttpResponse;
using engine::Promise;
using Extensions::PromiseExtensions::InMainThread;
using foundation::HullanLog;

Promise<HttpResponse> Get(const std::string& url) {
  return InMainThread([url] { return Http::Get(url); });
}

Promise<HttpResponse> Download(const std::string& url) {
  return Get(url).Then([](const HttpResponse& response) {
    if (!response.ok() || response.body.empty()) throw std::runtime_error(response.error());
    return response;
  });
}

Promise<JSONNode> Post(const std::string& url, const engine::HttpForm& form, int timeoutSeconds) {
  return Http::Post(url, form, timeoutSeconds).Then([](const HttpResponse& response) {
    if (!response.ok()) throw std::runtime_error(response.error());
    return JSONNode::Parse(response.body);
  });
}

// Link trackers fill in marks such as "$idfa", and would miss an escaped one.
std::string EncodeKeepingDollars(std::string_view text) {
  // Each byte is encoded on its own, so "$idfa&x" becomes "$idfa%26x". The loop variable must be a
  // reference, since the view is built on its address.
  std::string encoded;
  for (const char& c : text) encoded += c == '$' ? "$" : engine::PercentEncode({&c, 1});
  return encoded;
}

// "page" needs "?", "page?" needs nothing, and "page?x=1" needs "&".
std::string_view QuerySeparatorAfter(std::string_view address) {
  const auto mark = address.find('?');
  if (mark == std::string_view::npos) return "?";
  return mark + 1 == address.size() ? "" : "&";
}

}  // namespace

Promise<JSONNode> WebRequest::GetRequest(const std::string& url) {
  return Get(url).Then([](const HttpResponse& response) {
    // The status is not looked at, so the JSON of an error reply still reaches the caller.
    if (response.networkError.empty()) return JSONNode::Parse(response.body);
    HullanLog::Log(response.networkError);
    throw std::runtime_error(response.networkError);
  });
}

Promise<JSONNode> WebRequest::PostRequest(const std::string& url, JSONObject parameters, int requestTimeout,
                                          const std::optional<FormFile>& file) {
  engine::HttpForm form;
  if (file) {
    const auto& bytes = file->Bytes();
    // Rejects before anything is sent, so the server never gets a form that lacks its file.
    if (!bytes)
      return Promise<JSONNode>::Rejected(engine::Error("Cannot read the form file " + file->Name()));
    form.AddFile("file", {bytes->begin(), bytes->end()}, file->Name(), file->MimeType());
  }
  // An absent object would ignore the `Add` below, so it is replaced by an empty one first.
  if (!parameters) parameters = JSONObject();
  if (parameters.Count() == 0) parameters.Add("Fill", "Empty");
  // The fields are turned into text now, so later changes to `parameters` do not reach the waiting
  // request.
  for (const auto& [name, value] : parameters) form.AddField(name, value.Stringified());
  return InMainThread(
      [url, form = std::move(form), requestTimeout] { return Post(url, form, requestTimeout); });
}

// The arguments are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first `co_await`. `promise` settles as the reply did, whether
// that succeeded or failed.
engine::Task WebRequest::PostRequestCoroutineEditor(std::string url, engine::HttpForm form,
                                                    Promise<JSONNode> promise) {
  const Promise<JSONNode> reply = Post(url, form, 0);
  while (reply.pending()) co_await engine::NextFrame();
  promise.Follow(reply);
}

Promise<std::string> WebRequest::DownloadTextFile(const std::string& url) {
  return Download(url).Then([](const HttpResponse& response) { return response.body; });
}

Promise<engine::HttpHeaders> WebRequest::DownloadHeaders(const std::string& url) {
  return Download(url).Then([](const HttpResponse& response) { return response.headers; });
}

Promise<JSONObject> WebRequest::DownloadJSON(const std::string& url) {
  return DownloadTextFile(url).Then([url](const std::string& text) {
    // Logged ahead of parsing, so the log also shows a body that fails to parse.
    HullanLog::Log(foundation::LogSource::Web, "Content : " + text);
    const JSONNode node = JSONNode::Parse(text);
    if (!node) throw std::runtime_error("Can't parse content at url : " + url);
    return node.AsObject();
  });
}

std::string WebRequest::BuildQueryString(std::string_view url, const JSONObject& queryStrings) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : queryStrings) {
    pairs.push_back(EncodeKeepingDollars(key) + '=' + EncodeKeepingDollars(value.ToText()));
  }
  // Without a "#", `find` gives `npos` and the address is the whole text, which leaves an empty
  // fragment to append. With k = v, "page?x=1#top" becomes "page?x=1&k=v#top".
  const std::string_view address = url.substr(0, url.find('#'));
  return fmt::format("{}{}{}{}", address, QuerySeparatorAfter(address), fmt::join(pairs, "&"),
                     url.substr(address.size()));
}

}  // namespace Velkor::Tools::NET

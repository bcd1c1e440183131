/*
 * Sets up one libcurl request, gathers the reply through callbacks and turns the outcome into a
 * `Finished`. Curl holds pointers to this object and into its request, so both must stay in place
 * until the transfer ends. Headers and body count towards one size bound, and a callback that
 * returns less than it was given aborts the transfer. `Finish` comes last and only once, as it
 * closes the file and moves the response out.
 */
#include "engine/net/curl_transfer.h"

#include <cmath>

#include "engine/core/text.h"
#include "engine/net/url.h"

namespace engine {
namespace {

// A long, because `curl_easy_setopt` is variadic and reads this option as one.
constexpr long kMostRedirects = 10;
constexpr std::string_view kUnwritableFile = "The reply cannot be written to its file";

}  // namespace

CurlTransfer::CurlTransfer(HttpTransport::RequestId id, HttpRequest request, NetworkReach reach)
    : _id(id), _request(std::move(request)) {
  Set(CURLOPT_URL, _request.url.c_str());
  // Otherwise curl would fold "/../" and "/./" out of the path before sending it.
  Set(CURLOPT_PATH_AS_IS, 1L);
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, kMostRedirects);
  Set(CURLOPT_SSL_VERIFYPEER, 1L);
  Set(CURLOPT_SSL_VERIFYHOST, 2L);
  // Rounded up, because curl takes 0 as no limit: 0.0004 seconds becomes 1 ms. Zero and negative
  // timeouts do become 0.
  Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(std::max(_request.timeoutSeconds, 0.0) * 1000)));
  Set(CURLOPT_ACCEPT_ENCODING, "");
  Set(CURLOPT_NOSIGNAL, 1L);
  // Without this, abandoning a request waits for its name look-up to end.
  Set(CURLOPT_QUICK_EXIT, 1L);
  Set(CURLOPT_HEADERFUNCTION, &OnHeader);
  Set(CURLOPT_HEADERDATA, this);
  Set(CURLOPT_WRITEFUNCTION, &OnBody);
  Set(CURLOPT_WRITEDATA, this);
  if (_request.body) SetBody(*_request.body);
  // An existing file is emptied at once. If opening fails, `_file` stays null and `usable` reports
  // it.
  if (!_request.bodyFile.empty()) _file.reset(std::fopen(_request.bodyFile.c_str(), "wb"));
  if (reach == NetworkReach::Loopback) {
    Set(CURLOPT_PROXY, "");
    Set(CURLOPT_RESOLVER_START_FUNCTION, &RefuseOtherHosts);
    Set(CURLOPT_RESOLVER_START_DATA, this);
  }
}

void CurlTransfer::SetBody(const HttpBody& body) {
  // Curl does not copy the list, so `_headers` keeps it. It is declared before the handle and
  // therefore freed after it.
  _headers.reset(curl_slist_append(nullptr, ("Content-Type: " + body.contentType).c_str()));
  Set(CURLOPT_HTTPHEADER, _headers.get());
  // The explicit size lets the body contain zero bytes. Curl reads the bytes from `_request` while
  // sending, without a copy.
  Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.bytes.size()));
  Set(CURLOPT_POSTFIELDS, body.bytes.data());
}

// Closing writes out what is still buffered, so a full disk may show only here. File trouble is
// reported before curl's result, which would merely call it a write error.
HttpTransport::Finished CurlTransfer::Finish(CURLcode result) {
  // Closed here, so that the whole body is in the file by the time anyone hears of it.
  if (_file && std::fclose(_file.release()) != 0) _fileFailed = true;
  if (_fileFailed) return {_id, {.networkError = std::string(kUnwritableFile)}};
  if (result != CURLE_OK) return {_id, {.networkError = Describe(result)}};
  long status = 0;
  curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
  _response.status = static_cast<int>(status);
  return {_id, std::move(_response)};
}

std::string CurlTransfer::Describe(CURLcode failure) const {
  // Tested first, since going over the bound reaches curl as a plain write error.
  if (_receivedBytes > _request.mostReplyBytes) return "The reply is too large";
  switch (failure) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return std::string(HttpResponse::kUnresolvedHost);
    case CURLE_COULDNT_CONNECT:
      return "Cannot connect to destination host";
    case CURLE_OPERATION_TIMEDOUT:
      return "Request timeout";
    case CURLE_UNSUPPORTED_PROTOCOL:
      return "The reply leads away from http and https";
    case CURLE_PEER_FAILED_VERIFICATION:
      return "The server's certificate cannot be trusted";
    default:
      return curl_easy_strerror(failure);
  }
}

// The total runs across all redirects. With a bound of 100, 60 and then 40 bytes pass, and one
// more fails.
bool CurlTransfer::Count(std::size_t bytes) {
  _receivedBytes += bytes;
  return _receivedBytes <= _request.mostReplyBytes;
}

std::size_t CurlTransfer::OnHeader(char* line, std::size_t /*size*/, std::size_t count, void* transfer) {
  auto& self = *static_cast<CurlTransfer*>(transfer);
  const std::string_view text(line, count);
  // Each reply of a chain of redirects opens with a status line, and only the last one's headers count.
  if (text.starts_with("HTTP/")) {
    self._response.headers.clear();
  } else if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
    // Repeated headers are joined: "a" and then "b" under one name become "a, b".
    std::string& value = self._response.headers[std::string(Trimmed(text.substr(0, colon)))];
    value.append(value.empty() ? "" : ", ").append(Trimmed(text.substr(colon + 1)));
  }
  return self.Count(count) ? count : 0;
}

std::size_t CurlTransfer::OnBody(char* bytes, std::size_t /*size*/, std::size_t count, void* transfer) {
  auto& self = *static_cast<CurlTransfer*>(transfer);
  // Counting comes first, so a piece that breaks the bound is not stored.
  return self.Count(count) && self.Keep(bytes, count) ? count : 0;
}

bool CurlTransfer::Keep(const char* bytes, std::size_t count) {
  if (!_file) {
    _response.body.append(bytes, count);
    return true;
  }
  if (std::fwrite(bytes, 1, count, _file.get()) == count) return true;
  _fileFailed = true;
  return false;
}

// Curl calls this before it resolves a name, and a result other than 0 fails the request as
// unresolved. The effective address follows redirects, so a hop to another host is refused as
// well, as is a missing address.
int CurlTransfer::RefuseOtherHosts(void* /*resolver*/, void* /*reserved*/, void* transfer) {
  char* url = nullptr;
  curl_easy_getinfo(static_cast<CurlTransfer*>(transfer)->handle(), CURLINFO_EFFECTIVE_URL, &url);
  return url && IsLoopbackAddress(url) ? 0 : 1;
}

}  // namespace engine

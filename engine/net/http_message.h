#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct HttpBody {
  std::string contentType;
  std::string bytes;
};

struct HttpRequest {
  /// Only http and https are fetched, also after a redirect.
  std::string url;
  /// Makes the request a POST; see `HttpForm`.
  std::optional<HttpBody> body;
  /// For the whole exchange, in real time; 0 means no limit.
  double timeoutSeconds = 0;
  /// A longer reply fails the request.
  std::size_t mostReplyBytes = 16 << 20;
  /// Where the body is written as it comes, in place of `HttpResponse::body`. It is left as it stands when
  /// the request fails: `Http::Download` to a file is the way to use it.
  std::filesystem::path bodyFile;
};

struct IgnoringCase {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};
using HttpHeaders = std::map<std::string, std::string, IgnoringCase>;

/// How a request ended, well or not.
struct HttpResponse {
  /// The failure of a name look-up, and of nothing else: the request has certainly not reached its server.
  static constexpr std::string_view kUnresolvedHost = "Cannot resolve destination host";
  /// The text of status 413, whatever words the server used.
  static constexpr std::string_view kPayloadTooLarge = "413 Payload Too Large";

  /// 0 when no whole reply came.
  int status = 0;
  /// Why no whole reply came; empty when one did, whatever its status.
  std::string networkError;
  HttpHeaders headers;
  std::string body;

  /// A reply came, and its status is below 400.
  bool ok() const { return networkError.empty() && status < 400; }
  /// The network error, or an error status in words, such as "404 Not Found". Empty when `ok`.
  std::string error() const;
};

}  // namespace engine

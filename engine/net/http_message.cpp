/*
 * Orders header names without regard to case, and puts a failed request into words.
 */
#include "engine/net/http_message.h"

#include <fmt/format.h>

#include "engine/core/text.h"

namespace engine {
namespace {

std::string_view StatusName(int status) {
  switch (status) {
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 413:
      return "Payload Too Large";
    case 429:
      return "Too Many Requests";
    case 500:
      return "Internal Server Error";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    case 504:
      return "Gateway Timeout";
    default:
      // `error` asks only about statuses of 400 and up, so 418 gives "Client Error" and 507 gives
      // "Server Error".
      return status < 500 ? "Client Error" : "Server Error";
  }
}

}  // namespace

bool IgnoringCase::operator()(std::string_view a, std::string_view b) const { return LessIgnoringCase(a, b); }

std::string HttpResponse::error() const {
  // One return serves two cases: a network error goes out as it is, and for a good reply the same
  // string is empty.
  if (!networkError.empty() || ok()) return networkError;
  return fmt::format("{} {}", status, StatusName(status));
}

}  // namespace engine

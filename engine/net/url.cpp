/*
 * Escapes text for use in addresses, and judges addresses with libcurl's own URL parser. Both
 * checks go through `WebHost`, which yields a host only for a well-formed http or https address;
 * the loopback check then looks at the text of that host alone.
 */
#include "engine/net/url.h"

#include <cctype>
#include <memory>
#include <optional>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

namespace engine {
namespace {

std::string PartOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
  // libcurl allocated the text, so `curl_free` must release it, which happens after the returned
  // string has been built from it.
  const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
  return text;
}

/// Read by the parser that the transport uses, so that the two cannot disagree.
std::optional<std::string> WebHost(const std::string& address) {
  // `c_str` would end at the null byte, and the parser would judge a shorter address than the
  // string holds.
  if (address.find('\0') != std::string::npos) return std::nullopt;
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return std::nullopt;
  const std::string scheme = PartOf(url.get(), CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") return std::nullopt;
  return PartOf(url.get(), CURLUPART_HOST);
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  // Unsigned, because `isalnum` must not be given a negative value, and so that a byte gives
  // exactly two digits: "é" in UTF-8 becomes `%C3%A9`.
  for (unsigned char byte : text) {
    if (std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~') {
      encoded += static_cast<char>(byte);
    } else {
      fmt::format_to(std::back_inserter(encoded), "%{:02X}", byte);
    }
  }
  return encoded;
}

std::string EncodePathSegment(std::string_view text) {
  if (text == ".") return "%2E";
  if (text == "..") return "%2E%2E";
  return PercentEncode(text);
}

bool IsWebAddress(const std::string& url) { return WebHost(url).has_value(); }

bool IsLoopbackAddress(const std::string& url) {
  const std::string host = WebHost(url).value_or("");
  if (host == "localhost" || host == "[::1]") return true;
  in_addr address{};
  return inet_pton(AF_INET, host.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
}

}  // namespace engine

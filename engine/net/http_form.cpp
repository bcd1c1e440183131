/*
 * Turns a form's entries into a request body, in the order they were added. `Encode` chooses
 * between two formats: a query string when the entries are all plain fields, and multipart as soon
 * as one is a file. Multipart first needs a boundary that none of the values contains.
 */
#include "engine/net/http_form.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/net/url.h"

namespace engine {
namespace {

/// Keeps a name from ending its quotes or its header line.
std::string HeaderSafe(std::string_view text) {
  std::string safe;
  // Other letters pass unchanged, spaces too: `my "cat".png` becomes `my %22cat%22.png`.
  for (char letter : text) {
    const std::string one(1, letter);
    safe += letter == '"' || letter == '\r' || letter == '\n' ? PercentEncode(one) : one;
  }
  return safe;
}

}  // namespace

void HttpForm::AddField(std::string name, std::string value) {
  _entries.push_back({std::move(name), std::move(value)});
}

void HttpForm::AddFile(std::string name, std::string bytes, std::string fileName, std::string contentType) {
  // An empty content type is what marks an entry as a field, so a file must not keep one.
  if (contentType.empty()) contentType = "application/octet-stream";
  _entries.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)});
}

HttpBody HttpForm::Encode() const {
  const bool hasFile = std::ranges::any_of(_entries, [](auto& entry) { return !entry.contentType.empty(); });
  return hasFile ? EncodeAsMultipart() : EncodeAsQuery();
}

HttpBody HttpForm::EncodeAsQuery() const {
  std::string bytes;
  for (const Entry& entry : _entries) {
    // Even an entry with an empty name and value adds "=", so this is true from the second entry
    // on.
    if (!bytes.empty()) bytes += '&';
    bytes += PercentEncode(entry.name) + '=' + PercentEncode(entry.value);
  }
  return {"application/x-www-form-urlencoded", std::move(bytes)};
}

HttpBody HttpForm::EncodeAsMultipart() const {
  const std::string boundary = UnusedBoundary();
  std::string bytes;
  for (const Entry& entry : _entries) {
    bytes +=
        fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, HeaderSafe(entry.name));
    if (!entry.contentType.empty()) {
      bytes += fmt::format("; filename=\"{}\"\r\nContent-Type: {}", HeaderSafe(entry.fileName),
                           HeaderSafe(entry.contentType));
    }
    // The blank line ends the part's headers. The value follows as raw bytes, with nothing
    // escaped, which is why the boundary must not occur in it.
    bytes += "\r\n\r\n" + entry.value + "\r\n";
  }
  bytes += "--" + boundary + "--\r\n";
  return {"multipart/form-data; boundary=" + boundary, std::move(bytes)};
}

std::string HttpForm::UnusedBoundary() const {
  // Counts up until a boundary fits: if a value holds `form-boundary-00000000`, the next one tried
  // is `form-boundary-00000001`.
  for (int attempt = 0;; ++attempt) {
    std::string boundary = fmt::format("form-boundary-{:08x}", attempt);
    const auto holdsIt = [&](const Entry& entry) { return entry.value.find(boundary) != std::string::npos; };
    if (std::ranges::none_of(_entries, holdsIt)) return boundary;
  }
}

}  // namespace engine

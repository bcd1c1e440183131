#pragma once

#include <filesystem>
#include <string>

#include "engine/net/http_form.h"
#include "engine/net/http_message.h"
#include "engine/tasks/promise.h"

namespace engine {

/// Requests that never hold up a frame. Only http and https are fetched, and TLS is verified. Main thread
/// only.
///
/// The promise resolves in `Phase::Messages` of a later frame, also when the request has failed: the response
/// says how. Quitting abandons whatever is under way.
class Http {
 public:
  static Promise<HttpResponse> Send(HttpRequest request);
  static Promise<HttpResponse> Get(std::string url, double timeoutSeconds = 0);
  static Promise<HttpResponse> Post(std::string url, const HttpForm& form, double timeoutSeconds = 0);

  /// For those who want only a good reply's body: rejects with the text of any failure.
  static Promise<std::string> Download(HttpRequest request);
  /// Writes a good reply's body into `file`. It goes to a temporary file in the same folder, which takes the
  /// place of `file` only once the whole reply has come with a status below 400. A failure, or a reply cut
  /// short or too long, removes it, and the promise rejects with the text of the failure. Quitting removes it
  /// too, and leaves the promise as it was, since nothing runs after. The folder must exist.
  static Promise<> Download(HttpRequest request, std::filesystem::path file);
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>

#include "engine/net/http_form.h"
#include "engine/tasks/promise.h"
#include "engine/tasks/task.h"
#include "foundation/json/json.h"
#include "foundation/net/form_file.h"

namespace Velkor::Tools::NET {

/// The HTTP front. A request starts in the next frame, and a failed one rejects with the transport's text. A
/// reply that holds no JSON container gives an absent node; a malformed one rejects.
class WebRequest {
 public:
  using FormFile = Services::DevTools::Request::FormFile;

  /// The body is parsed whatever the status.
  static engine::Promise<JSONNode> GetRequest(const std::string& url);

  /// Each parameter is one field, holding a leaf's bare text or a container's JSON. Without any, `parameters`
  /// gains "Fill" = "Empty". The time-out is in seconds, and 0 means none. An error status rejects, and so
  /// does a file that could not be read.
  static engine::Promise<JSONNode> PostRequest(const std::string& url, JSONObject parameters = nullptr,
                                               int requestTimeout = 0,
                                               const std::optional<FormFile>& file = {});
  /// For development tools, which build the form and start the task themselves.
  static engine::Task PostRequestCoroutineEditor(std::string url, engine::HttpForm form,
                                                 engine::Promise<JSONNode> promise);

  // These three reject an error status, and an empty body too.
  static engine::Promise<std::string> DownloadTextFile(const std::string& url);
  static engine::Promise<engine::HttpHeaders> DownloadHeaders(const std::string& url);
  /// Absent for an array; rejects a body without any container.
  static engine::Promise<JSONObject> DownloadJSON(const std::string& url);

  /// Adds to the address's query, ahead of its fragment. Keys and values are percent-encoded, except for "$".
  static std::string BuildQueryString(std::string_view url, const JSONObject& queryStrings);
};

}  // namespace Velkor::Tools::NET

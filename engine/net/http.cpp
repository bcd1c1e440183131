/*
 * Backs the `Http` calls with `OpenRequests`, which numbers each request, keeps its promise and
 * settles it from the transport's results in the messages phase. A download to a file is an
 * ordinary request whose body goes to a partial file, with a second record under the same number.
 * When the reply is in, that record decides where the file is moved, or that it is removed.
 */
#include "engine/net/http.h"

#include <system_error>

#include "engine/core/engine.h"
#include "engine/host/host.h"
#include "engine/net/http_transport.h"

namespace engine {
namespace {

class OpenRequests {
 public:
  OpenRequests() {
    Engine::Current().Every(Phase::Messages, [this] { Deliver(); });
  }

  ~OpenRequests() {
    // Abandons the transfers first, so that no file is still being written when the partial ones go.
    _transport.reset();
    for (const auto& [id, download] : _downloads) Remove(download.partial);
  }

  OpenRequests(const OpenRequests&) = delete;
  OpenRequests& operator=(const OpenRequests&) = delete;

  Promise<HttpResponse> Open(HttpRequest request) {
    // Raised before use, so `_lastId` names this request until the next call. The number is new to
    // the map, so the lookup below creates the promise.
    _transport->Start(++_lastId, std::move(request));
    return _promises[_lastId];
  }

  Promise<> OpenDownload(HttpRequest request, std::filesystem::path file) {
    // Named by the request, so that nothing is drawn from the game's random numbers, and without the
    // target's extension, so that a search of the folder for finished files never finds it.
    std::filesystem::path partial = file.parent_path() / fmt::format(".download-{}.part", _lastId + 1);
    // `Open` will raise `_lastId` by one, which is the number already in the name: after request
    // 4, the file is `.download-5.part`.
    request.bodyFile = partial;
    const Promise<> done;
    // Must come before the record is stored, since it sets the `_lastId` used as key. The
    // response's own promise is not needed here: the caller waits on `done`.
    Open(std::move(request));
    _downloads.emplace(_lastId, Download{std::move(partial), std::move(file), done});
    return done;
  }

 private:
  struct Download {
    std::filesystem::path partial;
    std::filesystem::path file;
    Promise<> done;
  };

  static void Remove(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }

  void Deliver() {
    if (_promises.empty()) return;
    for (auto& [id, response] : _transport->TakeFinished()) {
      // Relies on the transport reporting each number once, and only numbers it was given: an
      // unknown one would have no promise to extract.
      const Promise<HttpResponse> promise = _promises.extract(id).mapped();
      // The file is dealt with first, because the response is moved away on the next line.
      if (auto download = _downloads.extract(id)) Finish(download.mapped(), response);
      promise.Resolve(std::move(response));
    }
  }

  static void Finish(const Download& download, const HttpResponse& response) {
    if (!response.ok()) {
      Remove(download.partial);
      return download.done.Reject(Error(response.error()));
    }
    std::error_code error;
    // Both paths share a folder, so this is a plain rename with no copying, and it replaces a file
    // already there.
    std::filesystem::rename(download.partial, download.file, error);
    if (!error) return download.done.Resolve();
    Remove(download.partial);
    download.done.Reject(Error(fmt::format("The download cannot be moved into place: {}", error.message())));
  }

  std::unique_ptr<HttpTransport> _transport = CurrentHost().NewHttpTransport();
  std::map<HttpTransport::RequestId, Promise<HttpResponse>> _promises;
  std::map<HttpTransport::RequestId, Download> _downloads;
  HttpTransport::RequestId _lastId = 0;
};

}  // namespace

Promise<HttpResponse> Http::Send(HttpRequest request) {
  return PerEngine<OpenRequests>().Open(std::move(request));
}

Promise<HttpResponse> Http::Get(std::string url, double timeoutSeconds) {
  return Send({.url = std::move(url), .timeoutSeconds = timeoutSeconds});
}

Promise<HttpResponse> Http::Post(std::string url, const HttpForm& form, double timeoutSeconds) {
  return Send({.url = std::move(url), .body = form.Encode(), .timeoutSeconds = timeoutSeconds});
}

Promise<std::string> Http::Download(HttpRequest request) {
  return Send(std::move(request)).Then([](const HttpResponse& response) {
    // Thrown inside `Then`, this becomes the rejection of the promise that the caller holds.
    if (!response.ok()) throw std::runtime_error(response.error());
    return response.body;
  });
}

Promise<> Http::Download(HttpRequest request, std::filesystem::path file) {
  return PerEngine<OpenRequests>().OpenDownload(std::move(request), std::move(file));
}

}  // namespace engine

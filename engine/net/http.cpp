#include "engine/net/http.h"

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

  Promise<HttpResponse> Open(HttpRequest request) {
    _transport->Start(++_lastId, std::move(request));
    return _promises[_lastId];
  }

 private:
  void Deliver() {
    if (_promises.empty()) return;
    for (auto& [id, response] : _transport->TakeFinished()) {
      _promises.extract(id).mapped().Resolve(std::move(response));
    }
  }

  std::unique_ptr<HttpTransport> _transport = CurrentHost().NewHttpTransport();
  std::map<HttpTransport::RequestId, Promise<HttpResponse>> _promises;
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
    if (!response.ok()) throw std::runtime_error(response.error());
    return response.body;
  });
}

}  // namespace engine

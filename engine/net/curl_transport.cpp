/*
 * Carries HTTP requests over libcurl's multi interface, on a background thread. `CurlTransport`
 * stays with its caller: it turns unusable requests away into a list of its own and hands the rest
 * to a `CurlWorker`, made when the first one needs it. The worker's thread admits waiting
 * transfers, drives them and files their results. Only the waiting and finished lists are shared
 * between the threads, under one mutex. Results leave through `TakeFinished`, refusals first.
 */
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/net/curl_transfer.h"
#include "engine/net/http_transport.h"
#include "engine/net/url.h"

namespace engine {
namespace {

constexpr int kLongestSleepMilliseconds = 60'000;

CURLM* NewMultiHandle() {
  // A static local, so the global set-up runs once however many workers are made. Its outcome is
  // kept: after a failure, later calls throw as well.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLM* multi = started == CURLE_OK ? curl_multi_init() : nullptr;
  if (!multi) throw std::runtime_error("The HTTP client cannot start");
  return multi;
}

/// Runs transfers on a thread of its own: reading the trusted certificates alone takes several frames.
class CurlWorker {
 public:
  void Start(std::unique_ptr<CurlTransfer> transfer) {
    const std::scoped_lock lock(_mutex);
    _waiting.push_back(std::move(transfer));
    // Cuts short a poll that could sleep for a minute. A wake-up sent while the thread is busy
    // makes its next poll return at once, so a transfer queued just after `AdmitWaiting` does not
    // lie there.
    curl_multi_wakeup(_multi.get());
  }

  void MoveFinishedTo(std::vector<HttpTransport::Finished>& finished) {
    const std::scoped_lock lock(_mutex);
    std::ranges::move(std::exchange(_finished, {}), std::back_inserter(finished));
  }

 private:
  void Work(const std::stop_token& stop) {
    // A stop request does not end a poll by itself; without this, joining the thread could take as
    // long as the longest sleep.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
    while (!stop.stop_requested()) {
      AdmitWaiting();
      int running = 0;
      curl_multi_perform(_multi.get(), &running);
      CollectFinished();
      curl_multi_poll(_multi.get(), nullptr, 0, kLongestSleepMilliseconds, nullptr);
    }
    for (const auto& [handle, transfer] : _running) curl_multi_remove_handle(_multi.get(), handle);
  }

  void AdmitWaiting() {
    const std::scoped_lock lock(_mutex);
    for (auto& transfer : std::exchange(_waiting, {})) {
      CURL* handle = transfer->handle();
      if (curl_multi_add_handle(_multi.get(), handle) == CURLM_OK) {
        _running[handle] = std::move(transfer);
      } else {
        // Never admitted, so libcurl will send no message for it. It is reported here, or its
        // request would get no answer.
        _finished.push_back(transfer->Finish(CURLE_FAILED_INIT));
      }
    }
  }

  void CollectFinished() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
      // Taking the transfer out of the map keeps it alive until the end of this pass. The result
      // is read before the handle is removed, because removal invalidates `message`.
      const auto transfer = std::move(_running.extract(message->easy_handle).mapped());
      HttpTransport::Finished finished = transfer->Finish(message->data.result);
      curl_multi_remove_handle(_multi.get(), transfer->handle());
      const std::scoped_lock lock(_mutex);
      _finished.push_back(std::move(finished));
    }
  }

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{NewMultiHandle(), curl_multi_cleanup};
  /// The thread's own.
  std::map<CURL*, std::unique_ptr<CurlTransfer>> _running;
  std::mutex _mutex;
  std::vector<std::unique_ptr<CurlTransfer>> _waiting;
  std::vector<HttpTransport::Finished> _finished;
  // Declared last: it starts when the other members exist, and is stopped and joined before any of
  // them is destroyed.
  std::jthread _thread{[this](const std::stop_token& stop) { Work(stop); }};
};

class CurlTransport final : public HttpTransport {
 public:
  explicit CurlTransport(NetworkReach reach) : _reach(reach) {}

  void Start(RequestId id, HttpRequest request) override {
    if (!IsWebAddress(request.url)) return Refuse(id, "Only http and https addresses are fetched");
    if (_reach == NetworkReach::Loopback && !IsLoopbackAddress(request.url)) {
      return Refuse(id, HttpResponse::kUnresolvedHost);
    }
    auto transfer = std::make_unique<CurlTransfer>(id, std::move(request), _reach);
    if (!transfer->usable()) return Refuse(id, "The reply cannot be written to its file");
    if (!_worker) _worker.emplace();
    _worker->Start(std::move(transfer));
  }

  std::vector<Finished> TakeFinished() override {
    std::vector<Finished> finished = std::exchange(_refused, {});
    if (_worker) _worker->MoveFinishedTo(finished);
    return finished;
  }

 private:
  void Refuse(RequestId id, std::string_view why) {
    _refused.push_back({id, {.networkError = std::string(why)}});
  }

  NetworkReach _reach;
  std::vector<Finished> _refused;
  std::optional<CurlWorker> _worker;
};

}  // namespace

std::unique_ptr<HttpTransport> NewCurlTransport(NetworkReach reach) {
  return std::make_unique<CurlTransport>(reach);
}

}  // namespace engine

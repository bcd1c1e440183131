#include "sdk/core/request/requests_pool.h"

#include "foundation/cache/data_cache.h"
#include "sdk/core/request/request_handler.h"

namespace Velkor::Services::DevTools::Request {
namespace {

/// Resolves when the call need not be sent again.
Promise<> Replay(const APIRequest& request) {
  if (!request.UseAdmin()) return Promise<>::Resolved();
  // On a copy, or the credentials that the handler adds would be stored with the pool.
  return RequestHandler::PostAsAdmin(request.Route, request.Parameters.ShallowCopy(), request.UseAppSlug)
      .Catch([](const engine::Error& error) {
        using enum ERROR_STATUS;
        if (!HasCode(error, {ALREADY_OPERATED, UNGIVEN_X, USER_NOT_FOUND, WRONG_TOKEN, NOT_LOGGED_IN}))
          error.Throw();
      });
}

}  // namespace

RequestsPool::RequestsPool()
    : _pooledRequests(DataCache::GetList<APIRequest>(CACHE_KEY).value_or(RecordList<APIRequest>())) {}

void RequestsPool::AddRequest(const APIRequest& request) {
  const JSONObject parameters = request.Parameters.ShallowCopy({"id", "token"});
  _pooledRequests.push_back(std::make_shared<APIRequest>(request.Route, parameters, request.UseAppSlug));
  Store();
}

Promise<bool> RequestsPool::Flush() {
  if (_flush && _flush->pending()) return *_flush;
  const Promise<bool> flush = _flush.emplace();
  SendRest(flush);
  return flush;
}

void RequestsPool::SendRest(const Promise<bool>& flush) {
  // Calls that are settled on the spot are dropped in a loop, so that a long pool makes no deep stack.
  for (; !_pooledRequests.empty(); DropHead()) {
    const Promise<> replay = Replay(*_pooledRequests.front());
    if (replay.resolved()) continue;
    replay.Then(
        [this, flush] {
          DropHead();
          SendRest(flush);
        },
        [flush](const engine::Error& error) { flush.Reject(error); });
    return;
  }
  flush.Resolve(true);
}

void RequestsPool::DropHead() {
  _pooledRequests.erase(_pooledRequests.begin());
  Store();
}

void RequestsPool::Store() const { DataCache::CacheList(CACHE_KEY, _pooledRequests); }

}  // namespace Velkor::Services::DevTools::Request

#pragma once

#include <optional>

#include "sdk/core/request/api_request.h"

namespace Velkor::Services::DevTools::Request {

/// Calls that could not leave the device, kept across runs and sent again oldest first. Only administrators'
/// calls are sent; any other is dropped when its turn comes. The data loader owns the pool.
class RequestsPool {
 public:
  static constexpr const char* CACHE_KEY = "POOLED_REQUESTS";

  RequestsPool();
  RequestsPool(const RequestsPool&) = delete;
  RequestsPool& operator=(const RequestsPool&) = delete;

  /// Keeps a copy without the credentials; a replay adds the current ones.
  void AddRequest(const APIRequest& request);

  /// Resolves true once the pool is empty, or rejects with the failure of the call that stays at its head. A
  /// flush that is under way is joined. The pool must outlive it.
  Promise<bool> Flush();

 private:
  void SendRest(const Promise<bool>& flush);
  void DropHead();
  void Store() const;

  RecordList<APIRequest> _pooledRequests;
  std::optional<Promise<bool>> _flush;
};

}  // namespace Velkor::Services::DevTools::Request

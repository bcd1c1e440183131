#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/net/http_message.h"

namespace engine {

/// What carries requests for `Http`. The host makes it, and it is called on the main thread. Nothing here
/// waits for the network, not even the destructor, which abandons what is under way.
class HttpTransport {
 public:
  using RequestId = std::uint64_t;

  struct Finished {
    RequestId id;
    HttpResponse response;
  };

  virtual ~HttpTransport() = default;

  virtual void Start(RequestId id, HttpRequest request) = 0;
  /// The requests that have ended since the last call.
  virtual std::vector<Finished> TakeFinished() = 0;
};

enum class NetworkReach {
  Everywhere,
  /// This device alone, and never through a proxy. Any other host is unresolved at once, without a look-up.
  Loopback,
};

std::unique_ptr<HttpTransport> NewCurlTransport(NetworkReach reach);

}  // namespace engine

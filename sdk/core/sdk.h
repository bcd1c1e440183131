#pragma once

#include "sdk/core/request/login_response.h"

namespace Velkor {

/// Starts the backend client, on first need and once for all callers.
class SDK {
 public:
  /// The hooks that run when the application loads.
  static void SetUp();

  /// Selects the application and, with `autoCreateAccount`, signs the player in and replays the pooled
  /// requests. A start-up that failed is begun again by the next call. `isSDKInit` is for the steps of a
  /// start-up, which must not wait for it.
  static Promise<LoginResponse> Init(bool autoCreateAccount, bool isAdmin = false, bool isSDKInit = false);
  /// Also loads achievements, shop and remote configuration, without waiting for the account.
  static Promise<bool> InitServices();

  /// The reply of the production host's root.
  static Promise<JSONNode> Ping();
  /// Saves the session. No cache entry is removed.
  static void ClearCache();
};

}  // namespace Velkor

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/cache/data_cache.h"
#include "foundation/net/form_file.h"
#include "sdk/core/names.h"

namespace Velkor::Services::DevTools {

/// What to load and how: `{.route = "/public/news", .dataKey = "news", .cacheKey = "NEWS"}`. An empty text is
/// none.
struct Load {
  std::string route;
  /// The member of the reply's data that holds the result. With none, it is the data itself.
  std::string dataKey;
  JSONObject parameters = nullptr;
  std::string cacheKey;
  bool useAppSlug = true;
  /// The data file that answers when the cache has nothing.
  std::string pathInStreamingAssets;
  bool adminUse = false;
  /// Flushes the pool first, and joins it when the host cannot be resolved.
  bool poolRequest = false;
  /// Skips cache and file. Only for administrators.
  bool forceReset = false;
  /// Whether a player's call waits for the account.
  bool needSDKInitialized = true;
  std::optional<Request::FormFile> file;
  /// How long the answer stays valid: for ever when negative, never when 0.
  int nbCacheTime = 3;
  TIME_UNIT timeUnit = TIME_UNIT::Hours;
  /// Names the cache entry and the data file. The backend's address does not depend on it.
  foundation::OptionalEnvironment environment;
  /// For a cache key or a file that several things share: whether an array is the one asked for. One that is
  /// not counts as absent, and from the backend as a failure.
  std::function<bool(const JSONArray&)> accepts = [](const JSONArray&) { return true; };
  /// Reads, parses and converts the stored copy and the data file on the `BackgroundWork` thread, so that a
  /// large one holds up no frame; it then answers a frame later, or more. `accepts` runs there too, and the
  /// records' `Init` and writing must touch nothing else. A copy that is in memory answers at once as ever,
  /// and the file is read on the main thread while the backend, which it races, may still answer.
  bool inBackground = false;
};

}  // namespace Velkor::Services::DevTools

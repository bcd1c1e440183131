#pragma once

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "sdk/core/request/api_response.h"
#include "sdk/core/user_data/value_text.h"

namespace Velkor::Services::CustomUserData {

class UndefinedKeyException final : public std::runtime_error {
 public:
  explicit UndefinedKeyException(const std::string& key)
      : std::runtime_error("YOU ARE TRYING TO ACCESS A KEY THAT DOESN'T EXIST THE SHAMEFUL KEY IS → " + key) {
  }
};

/// Small values of the player's, by key: kept across runs, and pushed to the backend every so many writes or
/// seconds. `sdk::ValueText` says which types it takes.
///
///     DataSave::Set("Visits", DataSave::Get("Visits", 0) + 1);
class DataSave {
 public:
  static constexpr const char* CACHE_KEY = "data_save_key";
  static constexpr const char* CACHE_USER_KEY = "user_data";
  static constexpr const char* PULL_URL = "/custom_user_data/get";
  static constexpr const char* PUSH_URL = "/custom_user_data/send";
  static constexpr int DEFAULT_MAX_TIME_PUSH = 30;
  static constexpr int DEFAULT_MAX_SET_PUSH = 10;
  /// As a threshold, switches its push off.
  static constexpr int kNever = std::numeric_limits<int>::max();

  /// When a write also pushes.
  struct PushRules {
    bool TimePushEnabled = true;
    bool SetPushEnabled = true;
    int MAX_TIME_PUSH = DEFAULT_MAX_TIME_PUSH;
    int MAX_SET_PUSH = DEFAULT_MAX_SET_PUSH;
  };

  /// Throws `UndefinedKeyException` for a missing key or a stored null.
  template <class T>
  static T Get(const std::string& key) {
    return sdk::ValueText::Read<T>(GetText(key));
  }
  /// A stored null still throws.
  template <class T>
  static T Get(const std::string& key, T defaultValue) {
    return Exist(key) ? Get<T>(key) : std::move(defaultValue);
  }
  template <class T>
  static T Set(const std::string& key, T value) {
    SetText(key, sdk::ValueText::Write(value));
    return value;
  }

  static bool Exist(const std::string& key) { return ExistInRam(key) || ExistInCache(key); }
  static bool ExistInRam(const std::string& key);
  static bool ExistInCache(const std::string& key);
  /// Brings the value's JSON text into memory, and answers it; empty when the cache has none.
  static std::string RetrieveFromCache(const std::string& key);
  static std::string DataCacheKey(const std::string& key);

  /// Each key that these forget makes a push.
  static void Clear(const std::string& key);
  static void ClearCache();

  /// Sends the values that this run has read or written.
  static Promise<APIResponse> Push();
  /// Asks for every key that was ever written here, and stores what comes.
  static Promise<APIResponse> Pull();

  /// The run's first use of a key puts the defaults back, so set these after it.
  static PushRules& Rules();
  static void SetMaxTimePush(int seconds);
  static void SetMaxSetPush(int writes);
  static void DisableTimePush() { Rules().TimePushEnabled = false; }
  static void DisableSetPush() { Rules().SetPushEnabled = false; }

 private:
  static std::string GetText(const std::string& key);
  static void SetText(const std::string& key, const std::string& text);
};

}  // namespace Velkor::Services::CustomUserData

namespace Velkor {
using Services::CustomUserData::DataSave;
}  // namespace Velkor

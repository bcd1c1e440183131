#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "sdk/core/request/api_response.h"
#include "sdk/core/user_data/modules/global_save_module.h"

namespace Velkor::Services::CustomUserData {

/// The player's structured data, as modules by key. A module reaches the cache only when it is saved, cached,
/// pushed or pulled. Keys that are not registered are passed over.
class UserDataSaver {
 public:
  using Keys = std::span<const std::string>;

  static constexpr const char* PullRoute = "/custom_user_data/get";
  static constexpr const char* PushRoute = "/custom_user_data/send";
  static constexpr const char* KEY_CACHE = "USER_DATA";
  static constexpr const char* GLOBAL_KEY = "default";

  /// In the order of their registration.
  static RecordMap<DataSaveModule>& Modules();

  /// Makes the module, from its cache entry, unless the key has one. Throws `std::bad_cast` for one of
  /// another kind.
  template <class T>
  static T& AddModule(const std::string& key) {
    if (!Modules().contains(key)) {
      Modules().Set(key, std::make_shared<T>());
      RestoreFromCache(key);
    }
    return *GetModule<T>(key);
  }
  /// Null when the key has none. Throws `std::bad_cast` for one of another kind.
  template <class T>
  static T* GetModule(const std::string& key) {
    const auto* module = Modules().Find(key);
    return module ? &dynamic_cast<T&>(**module) : nullptr;
  }
  static void Reset(const std::string& key);

  // Free data, in the module "default".
  static GlobalSaveModule& GetGlobalSave() { return AddModule<GlobalSaveModule>(GLOBAL_KEY); }
  static void SetNode(std::string_view key, const JSONNode& node) { GetGlobalSave().Set(key, node); }
  static void SetString(std::string_view key, std::string_view text) { SetNode(key, text); }
  static void SetInt(std::string_view key, int value) { SetNode(key, value); }
  static void SetFloat(std::string_view key, float value) { SetNode(key, value); }
  static JSONNode GetNode(std::string_view key, const JSONNode& fallback = {}) {
    return GetGlobalSave().Get(key, fallback);
  }
  static std::string GetString(std::string_view key, std::string_view fallback = {}) {
    return GetNode(key, fallback).ToText();
  }
  static int GetInt(std::string_view key, int fallback = 0) { return GetNode(key, fallback).ToInt(); }
  static float GetFloat(std::string_view key, float fallback = 0) { return GetNode(key, fallback).ToFloat(); }
  static bool GlobalDataHasKey(std::string_view key) { return GetGlobalSave().HasKey(key); }
  static void DeleteGlobalData(std::string_view key) { GetGlobalSave().DeleteKey(key); }
  static void DeleteGlobalData() { GetGlobalSave().Reset(); }

  static std::string GetCacheKey(const std::string& key);
  static void Cache() { Cache(AllKeys()); }
  static void Cache(const std::string& key);
  static void Cache(Keys keys);
  static void Cache(const DataSaveModule& module);
  static void RestoreFromCache();
  static void RestoreFromCache(const std::string& key);

  /// Caches the modules, then sends them.
  static Promise<APIResponse> Push() { return Push(AllKeys()); }
  static Promise<APIResponse> Push(const std::string& key) { return Push(Keys(&key, 1)); }
  static Promise<APIResponse> Push(Keys keys);
  /// `Init` with the backend's copy, then every module's `CustomInit`.
  static Promise<bool> Pull();

  static JSONObject ToJSON() { return ToJSON(AllKeys()); }
  static JSONObject ToJSON(Keys keys);
  /// Replaces the modules that `json` has, and caches all. When a member cannot be read it throws, and every
  /// module is as it was.
  static void Init(const JSONObject& json);

 private:
  static std::vector<std::string> AllKeys();
};

}  // namespace Velkor::Services::CustomUserData

#pragma once

#include <string>

#include "sdk/core/names.h"

namespace Velkor::Services::DevTools {

/// Reads the selected application's remote configuration. A key that is missing, or holds the wrong kind of
/// container, gives the default; with no application or no configuration, the getters reject.
class LiveOps {
 public:
  /// The record's own object, not a copy; absent when it has none.
  static Promise<JSONObject> GetAll();

  static Promise<int> GetInt(const std::string& key, int defaultValue = 0);
  static Promise<float> GetFloat(const std::string& key, float defaultValue = 0);
  static Promise<bool> GetBool(const std::string& key, bool defaultValue = false);
  static Promise<std::string> GetString(const std::string& key, const std::string& defaultValue = {});
  static Promise<JSONObject> GetJsonObject(const std::string& key, const JSONObject& defaultValue = nullptr);
  static Promise<JSONArray> GetJsonArray(const std::string& key, const JSONArray& defaultValue = nullptr);
};

}  // namespace Velkor::Services::DevTools

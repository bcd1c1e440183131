#pragma once

#include "sdk/core/user_data/modules/data_save_module.h"

namespace Velkor::Services::CustomUserData {

/// Free members by key, for data that has no module of its own.
class GlobalSaveModule final : public DataSaveModule {
 public:
  /// A null-like node changes nothing. An empty text cannot be stored, and removes the member.
  void Set(std::string_view key, const JSONNode& node) {
    if (node && node.ToText().empty()) return DeleteKey(key);
    obj.Add(key, node);
  }
  JSONNode Get(std::string_view key, const JSONNode& defaultNode = {}) const {
    return HasKey(key) ? obj[key] : defaultNode;
  }
  bool HasKey(std::string_view key) const { return obj.Has(key); }
  void DeleteKey(std::string_view key) { obj.Remove(key); }

  using DataSaveModule::Init;
  /// Shares `json`, and `ToJSON` hands out that same object.
  void Init(const JSONObject& json) override { obj = json; }
  JSONObject ToJSON() const override { return obj; }
  void Reset() override { obj = JSONObject(); }

 private:
  JSONObject obj;
};

}  // namespace Velkor::Services::CustomUserData

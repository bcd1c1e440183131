#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/core/user_data/modules/data_save_module.h"

namespace Velkor::Services::CustomUserData {

/// Which of a shop's elements are unlocked, and the one in use. None of its operations saves.
class ShopSaveModule final : public DataSaveModule {
 public:
  const std::optional<std::string>& Activated() const { return activeElement; }
  bool IsActive(std::string_view id) const { return activeElement == id; }
  bool IsUnlocked(std::string_view id) const;
  void Unlock(const std::string& id);
  /// Ignores an element that is locked.
  void Activate(const std::string& id);

  using DataSaveModule::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
  void Reset() override;

 private:
  std::optional<std::string> activeElement;
  std::vector<std::string> unlockedElements;
};

}  // namespace Velkor::Services::CustomUserData

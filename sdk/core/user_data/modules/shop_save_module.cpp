/*
 * Keeps the unlocked ids as a list without repeats, beside the id in use, and converts both to and
 * from JSON.
 */
#include "sdk/core/user_data/modules/shop_save_module.h"

#include <algorithm>

namespace Velkor::Services::CustomUserData {

bool ShopSaveModule::IsUnlocked(std::string_view id) const {
  return std::ranges::count(unlockedElements, id) > 0;
}

void ShopSaveModule::Unlock(const std::string& id) {
  if (!IsUnlocked(id)) unlockedElements.push_back(id);
}

void ShopSaveModule::Activate(const std::string& id) {
  if (IsUnlocked(id)) activeElement = id;
}

void ShopSaveModule::Init(const JSONObject& json) {
  activeElement = json["active_element"].ToText();
  // Through `Unlock`, so an id that is listed twice is kept once. This adds to the ids already
  // there, so `Reset` must come first for a clean replacement.
  for (const std::string& id : json["unlocked_elements"].ToTexts()) Unlock(id);
}

JSONObject ShopSaveModule::ToJSON() const {
  JSONObject json = {{"active_element", activeElement}};
  if (!unlockedElements.empty()) json.Add("unlocked_elements", JSONArray::Of(unlockedElements));
  return json;
}

void ShopSaveModule::Reset() {
  activeElement.reset();
  unlockedElements.clear();
}

}  // namespace Velkor::Services::CustomUserData

#include "sdk/core/json_helpers.h"

namespace sdk {
namespace {

bool IsSecret(std::string_view key) { return key == "token" || key == "keystorePass" || key == "password"; }

JSONNode Masked(const JSONNode& node) {
  if (node.IsArray()) {
    const JSONArray masked;
    for (const JSONNode& element : node.AsArray()) masked.Add(Masked(element));
    return masked;
  }
  if (!node.IsObject()) return node;
  const JSONObject masked;
  for (const auto& [key, value] : node.AsObject()) masked.Set(key, IsSecret(key) ? "***" : Masked(value));
  return masked;
}

}  // namespace

JSONObject CopyOf(const JSONObject& object, std::initializer_list<std::string_view> without) {
  JSONObject copy;
  for (const auto& [key, value] : object) copy.Set(key, value);
  for (std::string_view key : without) copy.Remove(key);
  return copy;
}

std::string MaskedText(const JSONNode& json) { return Masked(json).ToString(); }

std::optional<std::string> TextOrNone(const JSONNode& node) {
  return node ? std::optional(node.ToText()) : std::nullopt;
}

std::vector<std::string> TextsOf(const JSONNode& array) {
  std::vector<std::string> texts;
  if (!array.IsArray()) return texts;
  for (const JSONNode& element : array.AsArray()) texts.push_back(element.ToText());
  return texts;
}

}  // namespace sdk

#include "sdk/core/masked_text.h"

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

std::string MaskedText(const JSONNode& json) { return Masked(json).ToString(); }

}  // namespace sdk

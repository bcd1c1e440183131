/*
 * Reads an application's record from JSON, writes it back and works out its Android version code.
 * Init overwrites the plain texts but lets the store identity fall back on what the object holds,
 * so it can be run again on a filled record to lay new data over it.
 */
#include "sdk/core/application/application.h"

#include "engine/host/host.h"
#include "sdk/core/application/version_text.h"
#include "sdk/core/masked_text.h"

namespace Velkor::Services::Nimbora {
namespace {

// A node that is present wins; otherwise the field's own value stays, and the fallback serves only
// an empty field.
void ReadOrKeep(std::string& field, const JSONNode& node, const std::string& fallback) {
  if (node) {
    field = node.ToText();
  } else if (field.empty()) {
    field = fallback;
  }
}

}  // namespace

// Set before any Init, so a record without a version keeps the running one.
Application::Application() : VersionNumber(engine::CurrentHost().application().version) {}

void Application::Init(const JSONObject& json) {
  Name = json["name"].ToText();
  Slug = json["slug"].ToText();
  IconURL = json["icon_url"].ToText();
  const JSONNode nestedSlug = json["organization"]["slug"];
  // The nested form wins. The flat "orgSlug" is the one that ToJSON writes, so its output can be
  // read back.
  OrgSlug = (nestedSlug ? nestedSlug : json["orgSlug"]).ToText();
  // Has to come after Slug and OrgSlug, which make up the default id: "acme" and "quest" give
  // "com.acme.quest".
  ReadStoreIdentity(json);
  KeyStoreName = json["keystoreName"].ToText();
  KeyStorePass = json["keystorePass"].ToText();
  LiveOps = json["liveOps"] ? json["liveOps"].AsObject() : JSONObject();
  ReadModules(json["modules"]);
}

void Application::ReadStoreIdentity(const JSONObject& json) {
  const std::string defaultId = "com." + OrgSlug + "." + Slug;
  ReadOrKeep(iOSAppId, json["iosAppId"], "");
  ReadOrKeep(AndroidAppId, json["androidAppId"], defaultId);
  ReadOrKeep(iOSBundleID, json["iOSBundleID"], defaultId);
  ReadOrKeep(VersionNumber, json["versionNumber"], "0.0.1");
  if (json["buildNumber"]) BuildNumber = json["buildNumber"].ToInt();
}

void Application::ReadModules(const JSONNode& modules) {
  // Cleared first, so that modules from an earlier Init do not linger when the new value is not an
  // object.
  ModulesConfig.clear();
  if (!modules.IsObject()) return;
  for (const auto& [name, module] : modules.AsObject()) ModulesConfig.Set(name, module.AsObject());
  if (const JSONObject* dailyReward = ModulesConfig.Find("daily_reward")) DailyReward = *dailyReward;
}

JSONObject Application::ToJSON() const {
  const JSONObject modules;
  for (const auto& [name, module] : ModulesConfig) modules.Add(name, module);
  return {{"name", Name},
          {"slug", Slug},
          {"orgSlug", OrgSlug},
          {"iosAppId", iOSAppId},
          {"androidAppId", AndroidAppId},
          {"versionNumber", VersionNumber},
          {"buildNumber", BuildNumber},
          {"icon_url", IconURL},
          {"keystoreName", KeyStoreName},
          {"keystorePass", KeyStorePass},
          {"modules", modules},
          {"liveOps", LiveOps},
          {"daily_reward", DailyReward}};
}

std::string Application::ToString() const { return sdk::MaskedText(ToJSON()); }

int Application::GetAndroidVersionCode() const {
  const auto parts = sdk::VersionParts(VersionNumber);
  if (parts.size() != 3) throw std::runtime_error("Your Version Number should be M.m.b (3 digits).");
  std::int64_t code = 0;
  // Version 1.2.3 with build 4 runs 100, 10200, 1020300 and ends as 1020304. The digit pairs stay
  // apart only while the minor, the patch and the build number are each below 100.
  for (const std::string& part : parts) code = (code + sdk::VersionPartNumber(part)) * 100;
  return static_cast<int>(code + BuildNumber);
}

}  // namespace Velkor::Services::Nimbora

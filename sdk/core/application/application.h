#pragma once

#include <string>

#include "sdk/core/names.h"

namespace Velkor::Services::Nimbora {

/// The back office's record of one game.
class Application final : public JSONBasedClass {
 public:
  /// With the running application's version.
  Application();
  explicit Application(const JSONObject& json) : Application() { Init(json); }

  std::string Name;
  std::string Slug;
  std::string IconURL;
  std::string OrgSlug;
  std::string iOSAppId;
  std::string AndroidAppId;
  /// Read, but never written.
  std::string iOSBundleID;
  std::string VersionNumber;
  int BuildNumber = 0;
  std::string KeyStoreName;
  /// A secret: it stays out of logs and of the shipped file.
  std::string KeyStorePass;
  /// The remote configuration; absent when that is not an object.
  JSONObject LiveOps = nullptr;
  /// The "daily_reward" module as it came, for the daily rewards to read.
  JSONObject DailyReward = nullptr;
  /// A module that is not an object is listed, and absent.
  foundation::OrderedMap<JSONObject> ModulesConfig;

  using JSONBasedClass::Init;
  /// The store ids, the version and the daily reward stay when `json` lacks them; the rest is replaced.
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
  std::string GetPageIndex(const std::string& /*pageIndexKey*/) const override { return Slug; }
  /// For logs, with the secrets masked.
  std::string ToString() const override;

  /// Version M.m.b and the build number as the digits MMmmbbnn. Throws for a version of another form.
  int GetAndroidVersionCode() const;

 private:
  void ReadStoreIdentity(const JSONObject& json);
  void ReadModules(const JSONNode& modules);
};

}  // namespace Velkor::Services::Nimbora

namespace Velkor {
using Services::Nimbora::Application;
}  // namespace Velkor

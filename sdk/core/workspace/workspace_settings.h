#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/environment.h"
#include "sdk/core/names.h"

namespace Velkor::Services::DevTools {
class SymbolsManager;
}

namespace Velkor::Services::Nimbora {

/// The developer's set-up of the backend client. One that is saved must be held by a `std::shared_ptr`.
class WorkspaceSettings final : public JSONBasedClass,
                                public std::enable_shared_from_this<WorkspaceSettings> {
 public:
  using ENVIRONMENT = foundation::ENVIRONMENT;

  static constexpr const char* CACHE_KEY = "WORKSPACE_SETTINGS";
  static constexpr const char* FILE_PATH = "workspace_settings.json";
  static constexpr int kDefaultTimeout = 5000;

  WorkspaceSettings() = default;
  explicit WorkspaceSettings(const JSONObject& json) { Init(json); }

  /// From the cache, else the data file, else the defaults. Never rejected.
  static Promise<std::shared_ptr<WorkspaceSettings>> Get();
  /// The environment of this build, which no setting changes. Not to be confused with `Environment`.
  static ENVIRONMENT GetEnvironment();

  /// Whose backend gets the calls that name none.
  ENVIRONMENT Environment = ENVIRONMENT::STAGE;
  std::string LocalIP;
  /// In seconds.
  int RequestTimeout = kDefaultTimeout;
  std::vector<std::string> CustomSymbols;
  std::string BuildTeamName;

  using JSONBasedClass::Init;
  /// Overwrites only what `json` holds.
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
  /// Applies `json` at once, then stores the settings and the build symbols. Here "customSymbols" may also be
  /// an object that switches each symbol on or off.
  Promise<> Save(const JSONObject& json = nullptr);

  std::string GetEnvironmentSymbol() const;
  /// The backend's address, without a trailing slash.
  std::string GetUrl(foundation::OptionalEnvironment environment = {}) const;

 private:
  void SwitchCustomSymbols(const JSONObject& switches, DevTools::SymbolsManager& symbols);
};

}  // namespace Velkor::Services::Nimbora

namespace Velkor {
using Services::Nimbora::WorkspaceSettings;
}  // namespace Velkor

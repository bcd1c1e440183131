#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/net/form_file.h"
#include "sdk/core/application/application.h"

namespace Velkor::Services::Nimbora {

/// Owns the selected application, the one that the whole SDK works for. A player's build only reads it.
class ApplicationController {
 public:
  using Record = std::shared_ptr<Nimbora::Application>;

  static constexpr const char* FILE_PATH = "application.json";
  static constexpr const char* CACHE_KEY = "APPLICATION";

  /// Null until one has been read or selected.
  static Record Application();

  /// Tries for a selection. Never rejected.
  static Promise<> Init(bool isAdmin);
  /// From the cache, else the data file. All callers share one promise, until it fails with "No application
  /// was selected".
  static Promise<Record> GetSelectedApplication(bool isAdmin = false);
  /// Through the data loader, leaving the selection alone. A record of another slug never answers.
  static Promise<Record> GetOne(const std::string& appSlug, bool isAdmin = false, bool forceReset = false);

  // For administrators.
  /// Also writes the build lanes, when the workspace names a team.
  static Promise<Record> SelectApplication(const std::string& appSlug);
  /// The selected record changes only once the back office has agreed.
  static Promise<Record> UpdateApplication(const JSONObject& data,
                                           const std::optional<DevTools::Request::FormFile>& file = {});
  /// Forgets the selection, its local copies and the shop's.
  static void DeselectApplication();
  /// In production and stage, then selects it. With no slug, the back office picks one.
  static Promise<Record> Create(const std::string& orgSlug, const std::string& appName,
                                const std::string& appSlug = {});
};

}  // namespace Velkor::Services::Nimbora

namespace Velkor {
using Services::Nimbora::ApplicationController;
}  // namespace Velkor

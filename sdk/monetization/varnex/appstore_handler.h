#pragma once

#include <string>
#include <string_view>

#include "foundation/core/scenix_singleton.h"

namespace sdk {

/// Opens other applications' store pages.
class AppstoreHandler final : public foundation::ScenixSingleton<AppstoreHandler> {
 public:
  /// Ids come from the backend: one that is malformed is logged as an error, and nothing opens.
  void openAppInStore(const std::string& appID);
  /// The native side's word that the page has closed.
  void appstoreClosed();

  /// Letters, digits, underscores and dots, as in "com.example.game".
  static bool IsAppId(std::string_view text);

 private:
  void OnWake() override;
  void OnNativeMessage(const std::string& method, const std::string& argument) override;
};

}  // namespace sdk

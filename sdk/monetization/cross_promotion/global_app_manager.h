#pragma once

#include <string>

#include "sdk/monetization/cross_promotion/cross_promotion_model.h"

namespace Velkor::Services::CrossPromotion {

/// The maker's family of applications, as the backend lists it: this one apart, and the others in the
/// backend's order. Asking needs the SDK started, which the shipped edition never is, so there it always
/// rejects. Until one call succeeds, every question asks again. Main thread only.
class GlobalAppManager {
 public:
  using Record = std::shared_ptr<CrossPromotionModel>;
  using Records = RecordList<CrossPromotionModel>;

  static constexpr const char* ROUTE = "/application/get/hub";
  /// The family that the backend is asked for, whatever a caller names.
  static constexpr const char* PREFIX = "Dorvik";

  static Promise<bool> InitApps();
  /// May resolve with none, when the backend does not list this application.
  static Promise<Record> GetThisApp(const std::string& prefix = {});
  static Promise<Records> GetOtherApps(const std::string& prefix = {});
};

}  // namespace Velkor::Services::CrossPromotion

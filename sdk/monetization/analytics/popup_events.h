/*
 * Reports pop-ups as one gameplay event that tells them apart by name and location.
 */
#pragma once

#include <string>

#include "sdk/monetization/analytics/analytics_center.h"

namespace Velkor::Services::ExternalServices::Analytics {

/// The events of the SDK's own pop-ups.
class PopupEvents {
 public:
  static void ShowPopup(const std::string& name, const std::string& location) {
    AnalyticsCenter::SendGamePlayEvent("show popup", 1, {{"name", name}, {"location", location}});
  }
  // Uses the same event, with rating as the name.
  static void ShowRatingPopUp(const std::string& location) { ShowPopup("rating", location); }
};

}  // namespace Velkor::Services::ExternalServices::Analytics

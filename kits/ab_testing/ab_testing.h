#pragma once

#include <string>
#include <vector>

#include "foundation/core/scenix_singleton.h"
#include "kits/ab_testing/ab_testing_config.h"

namespace Velkor::Orvan::ABTesting {

/// Puts the player in one group of each test, for good on this device. An empty name is no group.
class ABTesting final : public foundation::ScenixSingleton<ABTesting> {
 public:
  // Set by the scene.
  std::vector<ABTestingConfig> ABTestingConfigs;

  /// The first question assigns the group, stores it and reports it. Throws when a running test has no group
  /// to give.
  std::string GetGroup(const std::string& abTestName);
  /// Null for an unknown test, and for an unknown group, which also erases the stored one.
  const ABTestingConfig::Group* SetMyGroup(const std::string& abTestName, const std::string& groupName);

  static std::string GetABDataCacheKey(const std::string& abTestName) { return "AB_GROUP_" + abTestName; }
  static std::string GetABGroupDataCache(const std::string& abTestName);
  /// Hears of every answer for a running test. No ad network wants it, so it only warns of a missing group.
  static void SetIronSourceSegment(const std::string& abTestName, const std::string& groupName);

 private:
  void OnFirstFrame() override;

  const ABTestingConfig* FindTest(const std::string& abTestName) const;
};

}  // namespace Velkor::Orvan::ABTesting

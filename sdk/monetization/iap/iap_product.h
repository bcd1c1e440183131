#pragma once

#include <string>
#include <utility>

namespace Hullan::VelkorSDK::Services::Monetization::IAP::Model {

enum class IAPConfigType { CONSOMABLE, NON_CONSOMABLE, AUTO_RENEW_SUB, NON_RENEW_SUB };

/// Something that a store sells.
struct IAPProduct {
  void SetSubscription(std::string apple, std::string android) {
    appleSubscription = std::move(apple);
    androidSubscription = std::move(android);
  }

  /// The store's name for it.
  std::string bundleId;
  IAPConfigType type = IAPConfigType::CONSOMABLE;
  /// The game's.
  std::string name;
  std::string appleSubscription;
  std::string androidSubscription;
};

}  // namespace Hullan::VelkorSDK::Services::Monetization::IAP::Model

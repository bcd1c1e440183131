/*
 * Declares the reports for shop purchases, resources, unlocks and the purchase of no ads. They
 * hold no state, so none has to be called before another.
 */
#pragma once

#include <string>

namespace Velkor::Services::ExternalServices::Analytics {

/// The events of buying, earning and unlocking.
class ShopEvents {
 public:
  static void TryBuy(const std::string& item);
  static void Bought(const std::string& item);
  static void FailBuy(const std::string& item, const std::string& failReason);

  static void ResourcesEarned(const std::string& name, float amount, const std::string& itemType,
                              const std::string& itemId);
  static void ResourcesSpent(const std::string& name, float amount, const std::string& itemType,
                             const std::string& itemId);
  // The transaction type becomes the end of the event key, so a new text here makes a new event.
  static void ResourcesEvents(const std::string& name, float amount, const std::string& itemType,
                              const std::string& itemId, const std::string& transactionType);

  static void Unlock(const std::string& type, const std::string& name);
  // Sends the general unlock event with skin as its type.
  static void UnlockSkin(const std::string& skinName) { Unlock("skin", skinName); }
};

/// The events of in-app purchases.
class IAPEvents {
 public:
  static void BuyNoAds();
};

}  // namespace Velkor::Services::ExternalServices::Analytics

#pragma once

#include <string>
#include <vector>

#include "engine/tasks/promise.h"
#include "foundation/core/ordered_map.h"
#include "foundation/json/json_based_class.h"
#include "sdk/monetization/iap/iap_product.h"

namespace Velkor::Services::Monetization::IAP {

using Hullan::VelkorSDK::Services::Monetization::IAP::Model::IAPProduct;

/// Which products were bought, by name: {"NoAds": true}.
class IAPSaves final : public JSONBasedClass {
 public:
  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;

  bool Has(const std::string& name) const { return _hasBought.contains(name) && _hasBought.at(name); }
  void Set(const std::string& name, bool value) { _hasBought.Set(name, value); }

 private:
  foundation::OrderedMap<bool> _hasBought;
};

/// The entry point for store purchases. This edition is connected to no store, so every purchase is refused.
class IAPManager {
 public:
  static constexpr const char* NOADS_NAME = "NoAds";
  static constexpr const char* IAP_CACHE_KEY = "IAP_CACHE_KEY";

  /// Reads the saved purchases.
  IAPManager();
  static IAPManager& Instance();

  engine::Promise<> Init() { return engine::Promise<>::Resolved(); }
  bool IsInitialized() const { return false; }

  /// Logs "IAP NOT ACTIVATED" as an error, and gives false.
  engine::Promise<bool> BuyInApp(const std::string& name);
  engine::Promise<bool> BuyNoAds() { return BuyInApp(NOADS_NAME); }
  bool ConsumeProduct(const std::string& /*name*/) { return false; }
  bool ConsumeNoAds() { return ConsumeProduct(NOADS_NAME); }
  engine::Promise<std::vector<IAPProduct>> RestorePurchases();
  JSONObject GetLocalizedInfos(const std::string& /*productId*/) const { return nullptr; }

  bool HasBought(const std::string& name) const { return _iapSaves.Has(name); }
  bool HasNoAds() const { return HasBought(NOADS_NAME); }
  void SaveData() const;

  // Where a store would be started, and would answer.
  void InitializeController() {}
  void OnControllerInitialized() {}
  void OnPurchaseCompleted(const std::string& /*productId*/) {}
  void OnPurchaseFailed(const std::string& /*productId*/, const std::string& /*reason*/) {}
  void OnRestoringStart(bool /*success*/, const engine::Error& /*error*/) {}
  void OnRestoringEnd(bool /*success*/) {}

 private:
  IAPSaves _iapSaves;
};

}  // namespace Velkor::Services::Monetization::IAP

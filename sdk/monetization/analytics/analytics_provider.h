#pragma once

#include <string>
#include <variant>

#include "foundation/core/ordered_map.h"
#include "foundation/json/json.h"

namespace Velkor::Services::ExternalServices::Analytics {

/// Texts, numbers and bools by name: `{{"item", id}, {"count", 3}}`.
using EventParameters = foundation::OrderedMap<JSONNode>;
using UserPropertyValue = std::variant<int, float, std::string, bool>;

/// A purchase in a store.
struct Transaction {
  std::string productId;
  std::string currencyCode;
  int quantity = 1;
  double unitPrice = 0;
  std::string transactionId;
  std::string receipt;
  std::string signature;
};

/// One analytics service, as the `AnalyticsCenter` sees it. It gets no report until it is ready.
class IAnalyticsProvider {
 public:
  virtual ~IAnalyticsProvider() = default;

  virtual bool IsReady() const = 0;
  virtual void Init() = 0;
  virtual void SendTransaction(const Transaction& transaction) = 0;
  virtual void SendEvent(const std::string& key, float value, const EventParameters& parameters) = 0;

  /// Before `Init`, and after each change.
  virtual void SetUserConsent(bool /*consent*/) {}
  virtual void SetUserProperty(const std::string& /*name*/, const UserPropertyValue& /*value*/) {}
  virtual void SaveUserProperties() {}
};

}  // namespace Velkor::Services::ExternalServices::Analytics

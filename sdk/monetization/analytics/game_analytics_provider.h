#pragma once

#include "engine/core/ref.h"
#include "sdk/monetization/analytics/analytics_provider.h"

namespace Velkor::Services::ExternalServices::Analytics {

class AnalyticsService;

/// Hands events and purchases to the device's analytics service, which has no use for parameters or user
/// properties.
class GameAnalyticsProvider final : public IAnalyticsProvider {
 public:
  bool IsReady() const override { return true; }
  void Init() override;
  void SendTransaction(const Transaction& transaction) override;
  void SendEvent(const std::string& key, float value, const EventParameters& parameters) override;

 private:
  engine::Ref<AnalyticsService> _service;
};

}  // namespace Velkor::Services::ExternalServices::Analytics

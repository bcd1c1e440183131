/*
 * Turns the calls that reach an analytics provider into strings, kept in the order they arrive, so
 * that a test can compare them with a plain list. Start gives the same instance to the centre and
 * to the caller, who can then change its readiness or read its lines while the centre sends to it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sdk/monetization/analytics/analytics_center.h"

/// An analytics provider that notes what reaches it. An event reads: `key=value name:parameter ...`.
class RecordedAnalytics final : public Velkor::Services::ExternalServices::Analytics::IAnalyticsProvider {
 public:
  using Parameters = Velkor::Services::ExternalServices::Analytics::EventParameters;

  /// Starts the centre, with a new one as its only provider.
  static std::shared_ptr<RecordedAnalytics> Start() {
    auto provider = std::make_shared<RecordedAnalytics>();
    Velkor::AnalyticsCenter::Init({{Velkor::AnalyticsCenter::PROVIDERS::GAME_ANALYTICS, provider}});
    return provider;
  }

  bool ready = true;
  bool consent = false;
  std::vector<std::string> lines;

  bool IsReady() const override { return ready; }
  void Init() override {}
  void SetUserConsent(bool given) override { consent = given; }
  void SendTransaction(
      const Velkor::Services::ExternalServices::Analytics::Transaction& transaction) override {
    lines.push_back("bought " + transaction.productId);
  }
  void SendEvent(const std::string& key, float value, const Parameters& parameters) override {
    // The reference stays valid because nothing else is added to lines while the parameters are
    // appended. Numbers are rounded to whole ones, so a value of 1 with a parameter level of 2.7
    // reads key=1 level:3.
    std::string& line = lines.emplace_back(fmt::format("{}={:.0f}", key, value));
    for (const auto& [name, parameter] : parameters) {
      line += fmt::format(
          " {}:{}", name,
          parameter.IsNumber() ? fmt::format("{:.0f}", parameter.ToDouble()) : parameter.ToText());
    }
  }
  void SetUserProperty(
      const std::string& name,
      const Velkor::Services::ExternalServices::Analytics::UserPropertyValue& /*value*/) override {
    lines.push_back("property " + name);
  }
};

/*
 * Records analytics as readable text, so that a test can compare lines instead of calls. Each
 * transaction, property or event that reaches the provider is appended as one line; Take runs
 * frames, then hands over the matching lines and keeps the rest for a later call. The consent flag
 * is stored and not turned into a line.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/host/scripted_run.h"
#include "sdk/monetization/analytics/analytics_center.h"

/// Starts the analytics centre with one provider, which notes what reaches it. An event reads
/// "key=value name:parameter ...". The player consents, until a `GDPRManager` starts and has its say.
class AnalyticsLog {
  using Transaction = Velkor::Services::ExternalServices::Analytics::Transaction;
  using Parameters = Velkor::Services::ExternalServices::Analytics::EventParameters;
  using PropertyValue = Velkor::Services::ExternalServices::Analytics::UserPropertyValue;

 public:
  struct Provider final : Velkor::Services::ExternalServices::Analytics::IAnalyticsProvider {
    bool IsReady() const override { return ready; }
    void Init() override {}
    void SetUserConsent(bool given) override { consent = given; }
    void SendTransaction(const Transaction& transaction) override {
      lines.push_back("bought " + transaction.productId);
    }
    void SetUserProperty(const std::string& name, const PropertyValue& /*value*/) override {
      lines.push_back("property " + name);
    }
    void SendEvent(const std::string& key, float value, const Parameters& parameters) override {
      // Numbers are rounded to whole ones: key "win" with value 2.6 and a numeric parameter
      // "stage" of 4 give "win=3 stage:4".
      std::string& line = lines.emplace_back(fmt::format("{}={:.0f}", key, value));
      for (const auto& [name, parameter] : parameters) {
        line += fmt::format(
            " {}:{}", name,
            parameter.IsNumber() ? fmt::format("{:.0f}", parameter.ToDouble()) : parameter.ToText());
      }
    }

    bool ready = true;
    bool consent = false;
    std::vector<std::string> lines;
  };

  explicit AnalyticsLog(engine::ScriptedRun& run) : _run(run) {
    using Velkor::AnalyticsCenter;
    // Set before Init, so that the query is in place for whatever start-up asks.
    AnalyticsCenter::SetConsentQuery([] { return true; });
    AnalyticsCenter::Init({{AnalyticsCenter::PROVIDERS::GAME_ANALYTICS, _provider}});
  }

  Provider& provider() { return *_provider; }

  /// Lets what is on its way arrive, and takes the lines that contain `word`.
  std::vector<std::string> Take(std::string_view word = {}) {
    _run.RunFrames(2);
    std::vector<std::string> taken, left;
    // An empty `word` is found in every line, so Take() empties the log. Both lists keep the order
    // of arrival.
    for (std::string& line : _provider->lines) {
      (line.find(word) == std::string::npos ? left : taken).push_back(std::move(line));
    }
    _provider->lines = std::move(left);
    return taken;
  }

 private:
  // Held by reference, so the run must outlive this log.
  engine::ScriptedRun& _run;
  std::shared_ptr<Provider> _provider = std::make_shared<Provider>();
};

#pragma once

#include <string>
#include <vector>

#include "engine/host/scripted_run.h"
#include "sdk/monetization/analytics/analytics_center.h"
#include "sdk/monetization/gdpr/gdpr_manager.h"

/// Starts analytics for a player who consents, and notes each game-play event with its parameters:
/// "chest opened, item id=money_0". The publisher must be installed, and outside Europe.
class AnalyticsLog {
 public:
  explicit AnalyticsLog(engine::ScriptedRun& run) : _run(run) {
    Velkor::GDPRManager::Instance().Init();
    Velkor::AnalyticsCenter::Init({{Velkor::AnalyticsCenter::PROVIDERS::GAME_ANALYTICS, _provider}});
  }

  /// Since the last call.
  std::vector<std::string> Take() {
    _run.RunFrames(3);
    return std::exchange(_provider->events, {});
  }

 private:
  struct Provider final : Velkor::Services::ExternalServices::Analytics::IAnalyticsProvider {
    bool IsReady() const override { return true; }
    void Init() override {}
    void SendTransaction(const Velkor::Services::ExternalServices::Analytics::Transaction&) override {}
    void SendEvent(
        const std::string& key, float,
        const Velkor::Services::ExternalServices::Analytics::EventParameters& parameters) override {
      std::string& line = events.emplace_back(key);
      for (const auto& [name, value] : parameters) line += ", " + name + "=" + value.ToText();
    }

    std::vector<std::string> events;
  };

  engine::ScriptedRun& _run;
  std::shared_ptr<Provider> _provider = std::make_shared<Provider>();
};

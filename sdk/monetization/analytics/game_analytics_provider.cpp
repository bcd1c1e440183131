/*
 * Turns purchases and events into JSON records and passes them over the native bridge. Init makes
 * a scene object that holds both the service, which the send methods use unchecked and so need
 * Init first, and a reporter that measures the frame rate. The reporter's event goes round through
 * the centre and comes back to SendEvent here.
 */
#include "sdk/monetization/analytics/game_analytics_provider.h"

#include <cmath>

#include "engine/host/native_bridge.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scenes.h"
#include "sdk/monetization/analytics/analytics_center.h"
#include "sdk/monetization/native_names.h"

namespace Velkor::Services::ExternalServices::Analytics {

/// The scene's end of the device's analytics service.
class AnalyticsService final : public engine::Component {
 public:
  void Record(const JSONObject& event) const {
    // The time of handing over, which is later than the event's own when the report had to wait.
    event.Add("time", engine::Time::utcMilliseconds());
    engine::NativeBridge::Call(sdk::native::kAnalyticsClass, sdk::native::kRecordEvent, {event.ToString()});
  }
};

namespace {

constexpr double kHundredths = 100;

/// Reports through the centre, so that the player's consent holds for it too.
class FrameRateReporter final : public engine::Behaviour {
 private:
  static constexpr float kSecondsBetweenReports = 60;

  void OnFrame() override {
    ++_frames;
    _seconds += engine::Time::realDelta();
    if (_seconds < kSecondsBetweenReports) return;
    // Both totals restart for the next window, and the divisor is at least 60 here: 3540 frames in
    // 60 s give 59.
    const float rate = std::exchange(_frames, 0) / std::exchange(_seconds, 0);
    AnalyticsCenter::SendEvent("average fps", std::round(rate), {},
                               {AnalyticsCenter::PROVIDERS::GAME_ANALYTICS});
  }

  float _frames = 0;
  float _seconds = 0;
};

}  // namespace

void GameAnalyticsProvider::Init() {
  engine::SceneObject& object = engine::Scenes::KeptRoot().AddChild("GameAnalytics");
  _service = object.Add<AnalyticsService>();
  object.Add<FrameRateReporter>();
}

void GameAnalyticsProvider::SendTransaction(const Transaction& transaction) {
  // The amount is in hundredths, rounded because 19.99 times 100 falls just short of 1999 as a
  // double.
  _service->Record({{"category", "business"},
                    {"currency", transaction.currencyCode},
                    {"amount", std::round(transaction.unitPrice * kHundredths)},
                    {"itemType", "IAP"},
                    {"itemId", transaction.productId},
                    {"receipt", transaction.receipt},
                    {"signature", transaction.signature}});
}

void GameAnalyticsProvider::SendEvent(const std::string& key, float value,
                                      const EventParameters& /*parameters*/) {
  _service->Record({{"category", "design"}, {"event", key}, {"value", value}});
}

}  // namespace Velkor::Services::ExternalServices::Analytics

/*
 * Sends a fixed set of sample reports through the analytics center on the first frame, and shows
 * the outcome on a label. The sends run in sequence after Init, and the first exception ends the
 * sequence and becomes the label's text.
 */
#include "game/tools/demos/analytics_test_script.h"

#include "engine/core/random.h"
#include "game/tools/demos/demo_support.h"
#include "sdk/monetization/analytics/analytics_center.h"

namespace game {
namespace {

using Velkor::AnalyticsCenter;

void SendOneOfEach() {
  AnalyticsCenter::Init();
  AnalyticsCenter::SendGamePlayEvent("test1", 20.736f);
  const Velkor::Libs::JSON::JSONObject reference{{"category_id", "toto"}, {"product_id", "myTest"}};
  AnalyticsCenter::SendUAEvent("test2", 2, {{"hello", reference}, {"hello2", reference}});
  AnalyticsCenter::SendTransaction({.productId = "productId",
                                    .currencyCode = "USD",
                                    .quantity = 1,
                                    .unitPrice = 99,
                                    .transactionId = "transactionId",
                                    .receipt = "receipt"});
  // The value is drawn at random, so repeated runs can be told apart, and it is addressed to the
  // one provider listed.
  AnalyticsCenter::SetUserProperty("coins", engine::Random::Range(0, 1000),
                                   {AnalyticsCenter::PROVIDERS::COUNTLY});
}

}  // namespace

void AnalyticsTestScript::OnFirstFrame() {
  try {
    SendOneOfEach();
    // Reached only if no call above threw.
    if (text) {
      text->SetText("Success!");
      text->SetColor(demos::kYes);
    }
  } catch (const std::exception& error) {
    // Logged before the label is looked at, so the error is recorded even in a scene that has
    // none.
    engine::Log::Error("{}", error.what());
    if (text) {
      text->SetText(error.what());
      text->SetColor(demos::kNo);
    }
  }
}

}  // namespace game

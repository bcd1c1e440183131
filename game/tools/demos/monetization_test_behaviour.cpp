/*
 * Starts the monetization facade, requests ads from it and logs each answer. The lights are set to
 * waiting first; once Init answers, OnStarted colours the first light and begins the repeating
 * check of what is ready. The display methods can be called independently of that check.
 */
#include "game/tools/demos/monetization_test_behaviour.h"

#include "game/tools/demos/demo_support.h"
#include "sdk/monetization/monetization_manager.h"

namespace game {
namespace {

using Velkor::MonetizationManager;

constexpr const char* kLocation = "test scene";

// The label is captured as a bare pointer and read when the answer arrives, so it must outlive the
// request. The string literals passed below do; the buffer of a temporary string would not.
void LogResult(const char* what, const engine::Promise<bool>& result) {
  demos::LogRefusal(
      result.Then([what](bool shown) { engine::Log::Info("{}{}", what, shown ? "True" : "False"); }));
}

}  // namespace

void MonetizationTestBehaviour::OnFirstFrame() {
  for (const auto& light : {InitStatus, RewardedStatus, InterStatus, BannerStatus}) {
    demos::Light(light, demos::kWaiting);
  }
  MonetizationManager::Instance().Init().Then(engine::Callback(this, &MonetizationTestBehaviour::OnStarted));
}

void MonetizationTestBehaviour::OnStarted(bool started) {
  demos::Light(InitStatus, started);
  // The check begins on either answer, true or false, but not if Init is refused.
  _watch.AddAction(engine::Callback(this, &MonetizationTestBehaviour::ShowReadiness))
      .RunRepeat(Velkor::Sequence::kEndless, 0, .5f);
}

void MonetizationTestBehaviour::OnDestroyed() {
  // The sequence may not have begun yet, when the scene is left before Init answers.
  if (_watch.IsRunning()) _watch.Stop();
}

void MonetizationTestBehaviour::ShowReadiness() {
  demos::Light(RewardedStatus, MonetizationManager::IsRewardedReady());
  demos::Light(InterStatus, MonetizationManager::IsInterstitialReady());
}

void MonetizationTestBehaviour::DisplayRewarded() {
  // A separate line for the reward itself, apart from the result that LogResult writes.
  const auto rewarded = [] { engine::Log::Info("Rewarded rewarded!"); };
  LogResult("Result rewarded : ", MonetizationManager::Instance().DisplayRewarded(kLocation, rewarded, true));
}

void MonetizationTestBehaviour::DisplayInterstitial() {
  LogResult("Result interstitial : ",
            MonetizationManager::Instance().DisplayInterstitial(kLocation, false, true));
}

void MonetizationTestBehaviour::DisplayBanner() {
  LogResult("Result banner : ", MonetizationManager::Instance().DisplayBanner());
}

void MonetizationTestBehaviour::DisplayGDPR() { MonetizationManager::Instance().DisplayGDPR(kLocation); }

}  // namespace game

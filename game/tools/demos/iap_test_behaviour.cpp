/*
 * Tries out purchases and shows ownership on lights. The first frame starts the monetization
 * facade and a repeating check that reads ownership back from it. The purchase methods only log
 * their results, and leave the lights to that check.
 */
#include "game/tools/demos/iap_test_behaviour.h"

#include "game/tools/demos/demo_support.h"
#include "sdk/monetization/monetization_manager.h"

namespace game {
namespace {

using Velkor::MonetizationManager;

}  // namespace

void IapTestBehaviour::OnFirstFrame() {
  for (const auto& light : {InitStatus, NoAdsStatus, ConsomableStatus}) demos::Light(light, demos::kWaiting);
  // Captures the light itself and not the component, so the answer does not go through a component
  // that may be gone by then.
  MonetizationManager::Instance().Init().Then(
      [light = InitStatus](bool started) { demos::Light(light, started); });
  // Runs from the start without waiting for Init, with no first delay and then every half second.
  _watch.AddAction(engine::Callback(this, &IapTestBehaviour::ShowPurchases))
      .RunRepeat(Velkor::Sequence::kEndless, 0, .5f);
}

void IapTestBehaviour::OnDestroyed() {
  if (_watch.IsRunning()) _watch.Stop();
}

void IapTestBehaviour::ShowPurchases() {
  const auto& facade = MonetizationManager::Instance();
  demos::Light(NoAdsStatus, facade.HasNoAds());
  demos::Light(ConsomableStatus, facade.HasBought(kConsumable));
}

void IapTestBehaviour::BuyNoAds() {
  demos::LogRefusal(MonetizationManager::Instance().BuyNoAds().Then(
      [](bool bought) { engine::Log::Info("Result No Ads :{}", bought ? "True" : "False"); }));
}

void IapTestBehaviour::RestorePurchases() {
  using Velkor::Services::Monetization::IAP::IAPProduct;
  demos::LogRefusal(
      MonetizationManager::Instance().RestorePurchase().Then([](const std::vector<IAPProduct>& products) {
        engine::Log::Info("Restored Purchases: count {}", products.size());
        for (const IAPProduct& product : products) engine::Log::Info("Restored :{}", product.name);
      }));
}

void IapTestBehaviour::BuyConso() {
  // The outcome is ignored, so this line appears whether or not the item was bought; the light
  // tells which.
  demos::LogRefusal(MonetizationManager::Instance().BuyInApp(kConsumable).Then([](bool /*bought*/) {
    engine::Log::Info("Result Buy Consomable");
  }));
}

}  // namespace game

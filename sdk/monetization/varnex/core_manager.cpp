/*
 * Forwards requests for the publisher's legal pages to the native side through AndroidBridge, with
 * CoreAndroid as the interface that init installs.
 */
#include "sdk/monetization/varnex/core_manager.h"

#include "sdk/monetization/native_names.h"
#include "sdk/monetization/varnex/android_bridge.h"

namespace Varnex {

void CoreAndroid::OpenPrivacyPolicy() { AndroidBridge::Instance().CallFun(sdk::native::kOpenPrivacyPolicy); }
void CoreAndroid::OpenUserAgreementByWeb() {
  AndroidBridge::Instance().CallFun(sdk::native::kOpenUserAgreement);
}

void CoreManager::init() {
  // A second init keeps the existing interface.
  if (!mInterface) mInterface = std::make_unique<CoreAndroid>();
}

}  // namespace Varnex

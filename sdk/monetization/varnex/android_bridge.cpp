/*
 * Asks the native player once for the name of the class that has the publisher's methods, then
 * directs every CallFun at it.
 */
#include "sdk/monetization/varnex/android_bridge.h"

#include "sdk/monetization/native_names.h"

namespace Varnex {

engine::NativeValue AndroidBridge::CallFun(const std::string& funName,
                                           const engine::NativeArguments& args) const {
  return engine::NativeBridge::Call(_curActivity, funName, args);
}

void AndroidBridge::OnSingletonInit() {
  try {
    // A failed call and an answer that is no string both end in the catch below, as one error.
    _curActivity = std::get<std::string>(
        engine::NativeBridge::Call(sdk::native::kPlayerClass, sdk::native::kCurrentActivity));
  } catch (const std::exception&) {
    throw std::runtime_error("AndroidManger curActivity is null !");
  }
}

}  // namespace Varnex

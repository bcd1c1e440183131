/*
 * Passes the request to quit to the Android bridge; the manager needs init to have filled
 * mInterface before its ApplicationExit runs.
 */
#include "sdk/monetization/varnex/tool_manager.h"

#include "sdk/monetization/native_names.h"
#include "sdk/monetization/varnex/android_bridge.h"

namespace Varnex {

void ToolAndroid::ApplicationExit() { AndroidBridge::Instance().CallFun(sdk::native::kApplicationExit); }

void ToolManager::init() {
  if (!mInterface) mInterface = std::make_unique<ToolAndroid>();
}

}  // namespace Varnex

#pragma once

#include <string>

#include "engine/host/native_bridge.h"
#include "foundation/core/varnex_singleton.h"

namespace Varnex {

/// The one channel to the publisher's native side. `Instance` throws when the device has none.
class AndroidBridge final : public Extend::Singleton<AndroidBridge> {
 public:
  engine::NativeValue CallFun(const std::string& funName, const engine::NativeArguments& args = {}) const;

 private:
  friend class Extend::SingletonCreator;

  AndroidBridge() = default;

  void OnSingletonInit() override;

  std::string _curActivity;
};

}  // namespace Varnex

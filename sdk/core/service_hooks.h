#pragma once

#include <functional>

#include "foundation/core/singleton.h"
#include "sdk/core/names.h"

namespace sdk {

/// What the core asks of the services that stand on it. The application ties them in; until then each does
/// nothing.
struct ServiceHooks : Velkor::Tools::Class::Singleton<ServiceHooks> {
  using Step = std::function<Promise<>()>;

  /// When the application is deselected.
  engine::Action resetShop = [] {};

  // The steps of `SDK::InitServices`, in order.
  Step initAchievements = Promise<>::Resolved<>;
  Step initShop = Promise<>::Resolved<>;
  Step loadStartingInventory = Promise<>::Resolved<>;
};

}  // namespace sdk

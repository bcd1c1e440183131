#pragma once

#include "engine/scene/behaviour.h"

// What the chest room's buttons are bound to. Each sits on the object of the view that it calls.
namespace Velkor::Orvan::ChestRoom {

class ChestRoomItemButtonBridge final : public engine::Behaviour {
 public:
  void OnClick();
};

class ChestRoomUIButtonBridge final : public engine::Behaviour {
 public:
  void WatchRewarded();
  /// Asks for an interstitial, and closes without waiting for it.
  void Close();
  /// With no ad.
  void Close2();
};

}  // namespace Velkor::Orvan::ChestRoom

#pragma once

#include "engine/scene/behaviour.h"

namespace game {

/// For developers: the pop-up kit over the shop kit. Unlocking the item "2" gives the new-item pop-up
/// something to present, and the other button lets the manager choose what to show.
class PopupExample final : public engine::Behaviour {
 public:
  static constexpr const char* kItem = "2";

  void UnlockShopItem();
  void OnClickButton();

 private:
  void OnWake() override;
};

}  // namespace game

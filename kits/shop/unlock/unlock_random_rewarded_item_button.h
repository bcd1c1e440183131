#pragma once

#include <string>

#include "kits/shop/unlock/sub_unlock_random_item_button.h"

namespace Velkor::Orvan::Shop {

/// A random unlock for watching an ad. Each tab has a placement of its own, and the button is drawn only
/// while that one is ready.
class UnlockRandomRewardedItemButton : public SubUnlockRandomItemButton {
 public:
  void UpdateButtonState() override;
  void Onclick() override;
  /// Hides by scale, so that the object stays active and hears of the next page change.
  void SetScale(bool isActive);
  void OnRewardedLoaded(const std::string& /*error*/) { UpdateButtonState(); }

  const std::string& placement() const { return _curRewardType; }

 private:
  void OnEnabled() override;
  void OnAdEnded(bool rewarded);

  std::string _curRewardType;
};

}  // namespace Velkor::Orvan::Shop

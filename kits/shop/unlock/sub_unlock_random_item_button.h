#pragma once

#include "kits/shop/unlock/unlock_random_item_button.h"

namespace Velkor::Orvan::Shop {

/// A random unlock that sells the page it sits on, in the active category, and holds all input off while the
/// light walks. Its object lies three levels below that page, which is named by its index.
class SubUnlockRandomItemButton : public UnlockRandomItemButton {
 public:
  engine::Task UnlockRandomAnimation(Cells items, engine::Action onFinished) override;
  Cells GetUnlockableItems() const override;

 protected:
  /// Logs an error, and answers 0, when that name is no number.
  int OwnPage() const;
};

}  // namespace Velkor::Orvan::Shop

#pragma once

#include "engine/tasks/task.h"
#include "game/meta/shop/sub_shop_item.h"

namespace game {

/// Shows off a skin that a screen offers as a prize, through the object that the shop films it with. An item
/// that has no animated object is left alone.
class SkinPresentation {
 public:
  /// For the screen to run once it has begun to render the item. After a moment the skin performs on real
  /// time, as game time may have stopped.
  static engine::Task Begin(ShopItemPtr item);
  static void End(const ShopItemPtr& item);
};

}  // namespace game

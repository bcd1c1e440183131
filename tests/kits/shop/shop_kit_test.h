#pragma once

#include "engine/ui/canvas.h"
#include "kits/shop/screen/category_scroll_view_manager.h"
#include "kits/shop/screen/shop_item_ui.h"
#include "kits/shop/screen/shop_view_canvas_referencer.h"
#include "kits/shop/shop_controller.h"
#include "tests/support/engine_test.h"
#include "tests/support/scripted_publisher.h"

namespace Velkor::Orvan::Shop {

/// A bare shop with two categories of two pages. A test may change `items` and `configure` until `Wake`.
class ShopKitTest : public EngineTest {
 protected:
  ShopKitTest();

  ShopItem& AddItem(std::string id, std::string category, int page = 0);
  /// As after a restart: a new engine, and a shop that has just woken, with its screen closed.
  void Wake();

  static ShopController& shop() { return ShopController::Instance(); }
  static ShopItem& item(std::string_view id) { return *shop().GetItem(id); }
  static std::string SelectedIn(std::string_view category) { return shop().GetSelectedItem(category)->id; }

  /// "cap", "crown" and "helmet" on the first page of "Hats" and "halo" on its second; "boot" in "Fast
  /// Shoes".
  std::vector<ShopItem> items;
  std::function<void(ShopController&)> configure;
  /// The shop's events since it woke, as "selected cap".
  std::vector<std::string> events;
  ScriptedPublisher publisher;

 private:
  void BuildShop(engine::SceneObject& root);
};

}  // namespace Velkor::Orvan::Shop

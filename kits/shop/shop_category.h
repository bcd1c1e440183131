#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kits/shop/items/shop_item.h"

namespace Velkor::Orvan::Shop {

class CategoryScrollViewManager;

/// On the root of a page's template.
class ShopPageUIRefs final : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::SceneObject> cellsHolder;
};

/// One screenful of a category's items.
struct ShopPage {
  /// Its title, and the name of its object.
  std::string name;
  engine::Template pageTemplate;

  // Set when the screen is built.
  int index = 0;
  engine::Ref<engine::SceneObject> cellsHolder;
  engine::Ref<engine::SceneObject> pageObject;
};

/// A kind of item, of which one is selected at a time. It has a tab and pages of its own.
struct ShopCategory {
  static constexpr std::string_view MAIN_CATEGORY_NAME = "Main";
  static constexpr std::string_view MAIN_CATEGORY_KEY = "main";

  /// The save key is the name in lower case, with "_" for each space.
  explicit ShopCategory(std::string_view name);

  void Show();
  ShopItemPtr GetSelectedItem() const;
  const std::string& ToString() const { return name; }

  std::string name;
  std::string saveKey;
  /// With a `CategoryScrollViewManager` on its root.
  engine::Template scrollViewTemplate;
  std::vector<ShopPage> pages;
  std::shared_ptr<engine::Sprite> toggleButtonSprite;

  /// Set when the screen is built.
  engine::Ref<CategoryScrollViewManager> instance;
};

}  // namespace Velkor::Orvan::Shop

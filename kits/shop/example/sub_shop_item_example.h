#pragma once

#include <cstdint>

#include <fmt/format.h>

#include "kits/shop/items/shop_item.h"

namespace Velkor::Orvan::Shop::Example {

/// How a game adds fields of its own to an item, and has them printed.
class SubShopItemExample final : public ShopItem {
 public:
  std::int32_t intValue = 0;
  std::int64_t longValue = 0;
  std::uint32_t unsignedValue = 0;
  float floatValue = 0;
  double doubleValue = 0;
  std::string text;
  bool flag = false;
  engine::Ref<engine::SceneObject> sceneObject;
  engine::Vec2 vector2{0};
  engine::Vec3 vector3{0};

 private:
  Fields ListFields() const override {
    Fields fields = ShopItem::ListFields();
    const auto add = [&fields](const char* name, const auto& value) {
      fields.emplace_back(name, fmt::to_string(value));
    };
    add("intValue", intValue);
    add("longValue", longValue);
    add("unsignedValue", unsignedValue);
    add("floatValue", floatValue);
    add("doubleValue", doubleValue);
    add("text", text);
    add("flag", flag);
    add("sceneObject", sceneObject ? sceneObject->name() : std::string());
    add("vector2", fmt::format("({}, {})", vector2.x, vector2.y));
    add("vector3", fmt::format("({}, {}, {})", vector3.x, vector3.y, vector3.z));
    return fields;
  }
};

}  // namespace Velkor::Orvan::Shop::Example

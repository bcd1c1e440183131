/*
 * Declares an item with one extra field for each of several value kinds and describes them for
 * reflection. ShopItem::ToString makes the virtual call to DescribeFields and then prints what was
 * described, so a field left out of that list is not described for printing.
 */
#pragma once

#include <cstdint>

#include "engine/reflection/description.h"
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
  void DescribeFields() const override {
    using Self = SubShopItemExample;
    // The base fields are described first, because Base<ShopItem>() below refers to that
    // description.
    ShopItem::DescribeFields();
    engine::reflection::Describe<Self>([](engine::reflection::Description<Self>& item) {
      item.Base<ShopItem>();
      item.Field("intValue", &Self::intValue);
      item.Field("longValue", &Self::longValue);
      item.Field("unsignedValue", &Self::unsignedValue);
      item.Field("floatValue", &Self::floatValue);
      item.Field("doubleValue", &Self::doubleValue);
      item.Field("text", &Self::text);
      item.Field("flag", &Self::flag);
      item.Field("sceneObject", &Self::sceneObject);
      item.Field("vector2", &Self::vector2);
      item.Field("vector3", &Self::vector3);
    });
  }
};

}  // namespace Velkor::Orvan::Shop::Example

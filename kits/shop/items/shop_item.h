#pragma once

#include "foundation/util/introspection/invalid_cast_error.h"
#include "kits/shop/items/shop_item_kinds.h"

namespace Velkor::Orvan::Shop {

/// The item that a shop holds: its look in each status, its renders, and what a tap does while it is locked.
class ShopItem : public ShopItem3DAnimated {
 public:
  using GenericShopItem::WatchRewarded;
  using ShopItem3DAnimated::ShopItem3DAnimated;

  /// The class's name, and its fields one to a line.
  std::string ToString() const override;
  bool Select() override;
  void ClickedLocked() override;

  engine::Promise<bool> WatchRewarded(engine::Action onSuccess);
  void OpenSocial() const;
  /// Always rejected: there are no purchases.
  engine::Promise<bool> BuyProduct(const std::string& bundle);

  const SpritePtr& GetSpriteFor(ShopItemStatus status) const;
  engine::Color GetSpriteColorFor(ShopItemStatus status) const;
  const engine::Template& Get3DTemplateFor(ShopItemStatus status) const;
  const engine::Template& Get3DContainerTemplateFor(ShopItemStatus status) const;
  bool ShouldEnable2DImageFor(ShopItemStatus status, bool isCellView) const;
  /// Such as "neon_Locked".
  std::string GetSpecific3DRendererIdFor(ShopItemStatus status) const;

  // The same for the current status.
  const SpritePtr& GetSprite() const { return GetSpriteFor(status()); }
  engine::Color GetSpriteColor() const { return GetSpriteColorFor(status()); }
  const engine::Template& Get3DTemplate() const { return Get3DTemplateFor(status()); }
  const engine::Template& Get3DContainerTemplate() const { return Get3DContainerTemplateFor(status()); }
  bool ShouldEnable2DImage(bool isCellView) const { return ShouldEnable2DImageFor(status(), isCellView); }
  std::string GetSpecific3DRendererId() const { return GetSpecific3DRendererIdFor(status()); }

  /// Found or made; null for a status with no object. Statuses that look alike share one object and one
  /// texture, unless `forceCreate`. A zero size stands for that of the cell's image.
  ShopRenderPtr GetRendererFor(ShopItemStatus status, engine::Vec2 rawImageSize = {},
                               bool forceCreate = false);
  ShopRenderPtr GetRenderer(engine::Vec2 rawImageSize = {}, bool forceCreate = false) {
    return GetRendererFor(status(), rawImageSize, forceCreate);
  }
  ShopRenderPtr GetSimilarRenderer(const engine::Template& object, const engine::Template& container) const;
  /// Takes the image off the displays of every render of the item but `kept`.
  void StopShowingOn(engine::Ref<engine::ui::TextureImage> image, const ShopRenderPtr& kept = nullptr);

  /// A new item of a subclass, with a copy of this class's fields. Throws for any other type.
  template <class T>
  std::shared_ptr<T> ToType() const {
    if constexpr (std::derived_from<T, ShopItem>) {
      auto converted = std::make_shared<T>();
      static_cast<ShopItem&>(*converted) = *this;
      return converted;
    } else {
      RefuseConversion(typeid(T));
    }
  }

 protected:
  /// Describes the class to the reflection registry, for `ToString`. A subclass with fields adds its own.
  virtual void DescribeFields() const;

 private:
  [[noreturn]] static void RefuseConversion(const std::type_info& target);

  std::shared_ptr<ShopItem> shared() { return std::static_pointer_cast<ShopItem>(shared_from_this()); }
  void CountRewardedView();
  ShopRenderPtr MakeRenderer(ShopItemStatus status, engine::Vec2 size, bool forceCreate);
};

using ShopItemPtr = std::shared_ptr<ShopItem>;

}  // namespace Velkor::Orvan::Shop

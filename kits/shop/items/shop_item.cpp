/*
 * Prints items, reacts to clicks on them, picks the look for each status and makes their 3D
 * renders. A click on a locked item is handled by its type: the shop is told, an ad is shown or a
 * social page is opened, and the ad and social paths end in Unlock. For 3D, GetRendererFor keeps
 * one render per status in the item's map, while the shop's renderer controller holds the
 * registry; an entry counts only as long as both agree on it.
 */
#include "kits/shop/items/shop_item.h"

#include <array>

#include "engine/core/type_name.h"
#include "engine/host/host.h"
#include "engine/net/url.h"
#include "engine/reflection/description.h"
#include "engine/storage/settings.h"
#include "foundation/core/hullan_log.h"
#include "foundation/tasks/sequence.h"
#include "foundation/util/introspection/introspection_extensions.h"
#include "kits/shop/render/shop_renderer_controller.h"
#include "kits/shop/screen/shop_item_ui.h"
#include "kits/shop/shop_controller.h"
#include "sdk/monetization/monetization_manager.h"

namespace Velkor::Orvan::Shop {
namespace {

using engine::Template;
using enum ShopItemStatus;
using foundation::HullanLog;
using Tools::Extensions::IntrospectionExtensions;

constexpr float kSocialUnlockDelay = 0.5f;
// Indexed by the numeric value of ShopItemStatus, so the order must follow that enum. The names
// also end up in render ids.
constexpr std::array kStatusNames{"Locked", "Unlocked", "Selected"};
/// Keys of the setting "socialPages", in the order of `ShopItemSocialNetwork`.
constexpr std::array kSocialPages{"Velkor", "Facebook", "Twitter", "Instagram", "Youtube"};

}  // namespace

std::string ShopItem::ToString() const {
  // A virtual call, so a subclass describes its own fields before they are read; typeid likewise
  // names the subclass.
  DescribeFields();
  std::string text = engine::ShortTypeName(typeid(*this)) + "\n{\n";
  for (const auto& field : IntrospectionExtensions::GetPublicFields(engine::reflection::ObjectOf(*this)))
    text += fmt::format("\t{}\n", field.ToString());
  return text + "}";
}

void ShopItem::DescribeFields() const {
  engine::reflection::Describe<ShopItem>([](auto& type) {
    engine::reflection::DescribeEnum<ShopItemType>(
        {"Normal", "Rewarded", "MultiRewarded", "Social", "Premium"});
    // The same names serve as keys of "socialPages", so a printed network matches its setting.
    engine::reflection::DescribeEnum<ShopItemSocialNetwork>({kSocialPages.begin(), kSocialPages.end()});
    type.Field("id", &ShopItem::id);
    type.Field("itemName", &ShopItem::itemName);
    type.Field("description", &ShopItem::description);
    type.Field("categoryName", &ShopItem::categoryName);
    type.Field("pageIndex", &ShopItem::pageIndex);
    type.Field("type", &ShopItem::type);
    type.Field("socialNetwork", &ShopItem::socialNetwork);
    type.Field("nbRewarded", &ShopItem::nbRewarded);
    type.Field("iAPBundleId", &ShopItem::iAPBundleId);
    type.Field("spriteColor", &ShopItem::spriteColor);
    type.Field("objectTemplate", &ShopItem::objectTemplate);
    type.Field("animate3DObject", &ShopItem::animate3DObject);
    type.Field("subTypeData", &ShopItem::subTypeData);
  });
}

void ShopItem::RefuseConversion(const std::type_info& target) {
  throw InvalidCastError(fmt::format(R"(Converting type "ShopItem" to type "{}" is not supported.)",
                                     engine::ShortTypeName(target)));
}

bool ShopItem::Select() { return ShopController::Instance().SelectItem(shared()); }

void ShopItem::ClickedLocked() {
  switch (type) {
    case ShopItemType::Normal:
      ShopController::Instance().ClickedLocked(shared());
      break;
    case ShopItemType::Rewarded:
      // Capturing shared() instead of this keeps the item alive until the ad's callback has run.
      WatchRewarded([item = shared()] { item->Unlock(false); });
      break;
    case ShopItemType::MultiRewarded:
      WatchRewarded([item = shared()] { item->CountRewardedView(); });
      break;
    case ShopItemType::Social:
      OpenSocial();
      // The unlock follows the opening of the page by a fixed delay and does not depend on what
      // the player does there. It asks for the "new" badge, unlike the ad paths.
      Sequence::Run([item = shared()] { item->Unlock(true); }, kSocialUnlockDelay);
      break;
    case ShopItemType::Premium:
      HullanLog::LogError(foundation::LogSource::Shop, "DK_IAP disabled!");
      break;
  }
}

void ShopItem::CountRewardedView() {
  const int remaining = GetRemainingRewardedToUnlock() - 1;
  // The count is saved after each view, so progress is not lost between ads. With nbRewarded at 2,
  // the first view stores 1 and the second stores 0, which unlocks the item.
  SetRemainingRewardedToUnlock(remaining);
  if (remaining <= 0) Unlock(false);
}

engine::Promise<bool> ShopItem::WatchRewarded(engine::Action onSuccess) {
  // The id is part of the name given to the ad, so an item "hat" asks as "shop_hat".
  return MonetizationManager::Instance().DisplayRewarded("shop_" + id, std::move(onSuccess), true);
}

void ShopItem::OpenSocial() const {
  // The enum value picks the key, and at() throws if it lies past the last one.
  const auto page =
      engine::Settings::Get("socialPages")[kSocialPages.at(static_cast<std::size_t>(socialNetwork))];
  const std::string address = page.AsText();
  // The address comes from the settings, so it is checked before the host is asked to open it.
  if (!engine::IsWebAddress(address)) page.Refuse("must be a web address");
  engine::CurrentHost().OpenUrl(address);
}

engine::Promise<bool> ShopItem::BuyProduct(const std::string& /*bundle*/) {
  return engine::Promise<bool>::Rejected(engine::Error("DK_IAP disabled"));
}

const ShopItem::SpritePtr& ShopItem::GetSpriteFor(ShopItemStatus status) const {
  // The flag decides, not the sprite: with useLockedSprite set and no lockedSprite, the answer is
  // null and previewImage is not used instead.
  if (status == Locked && useLockedSprite) return lockedSprite;
  return status == Selected && useSelectedSprite ? selectedSprite : previewImage;
}

engine::Color ShopItem::GetSpriteColorFor(ShopItemStatus status) const {
  // Follows the same flags as GetSpriteFor, so a sprite and its colour change together.
  if (status == Locked && useLockedSprite) return spriteLockedColor;
  return status == Selected && useSelectedSprite ? SpriteSelectedColor : spriteColor;
}

const Template& ShopItem::Get3DTemplateFor(ShopItemStatus status) const {
  // Without either flag, all statuses share objectTemplate, which lets MakeRenderer reuse one
  // object for several of them.
  if (status == Locked && useLockedTemplate) return lockedTemplate;
  return status == Selected && useSelectedTemplate ? selectedTemplate : objectTemplate;
}

const Template& ShopItem::Get3DContainerTemplateFor(ShopItemStatus status) const {
  // Containers have no flag and no fallback: each status uses its own template, even an empty one.
  if (status == Locked) return locked3DItemContainer;
  return status == Selected ? selected3DItemContainer : unlocked3DItemContainer;
}

bool ShopItem::ShouldEnable2DImageFor(ShopItemStatus status, bool isCellView) const {
  return GetSpriteFor(status) || (isCellView ? cellAnimatorController : selectedAnimatorController);
}

std::string ShopItem::GetSpecific3DRendererIdFor(ShopItemStatus status) const {
  // An item "hat" that is selected gives "hat_Selected"; the status keeps the renders of one item
  // apart in the controller.
  return id + "_" + kStatusNames.at(static_cast<std::size_t>(status));
}

ShopRenderPtr ShopItem::GetRendererFor(ShopItemStatus status, engine::Vec2 rawImageSize, bool forceCreate) {
  if (!Get3DTemplateFor(status)) return nullptr;
  // A zero size means that of the item's own cell, so without a cell image there is no render.
  if (rawImageSize == engine::Vec2(0)) {
    if (!shopItemUi || !shopItemUi->rawImageToDrawTexture) return nullptr;
    rawImageSize = shopItemUi->rawImageToDrawTexture->widget().size();
  }

  // A render that its controller has let go of may keep its object until the end of the frame.
  const ShopRendererController& studio = ShopController::Instance().renderer3D();
  // Drops entries whose object is gone or whose id no longer leads to this very render in the
  // controller. Otherwise a released render would be handed out again.
  std::erase_if(renderers, [&](const auto& entry) {
    return !entry.second->rootObject() || studio.GetShopRenderer(entry.second->id) != entry.second;
  });
  // The check comes first because the arguments of emplace are evaluated even when the key is
  // taken, which would run MakeRenderer for nothing.
  if (!renderers.contains(status)) renderers.emplace(status, MakeRenderer(status, rawImageSize, forceCreate));
  const ShopRenderPtr& renderer = renderers.at(status);
  // Asked on every call, since a kept render may have been made for an image of another size.
  renderer->CreateRenderTextureIfNeeded(rawImageSize);
  return renderer;
}

ShopRenderPtr ShopItem::MakeRenderer(ShopItemStatus status, engine::Vec2 size, bool forceCreate) {
  ShopRendererController& studio = ShopController::Instance().renderer3D();
  const std::string renderId = GetSpecific3DRendererIdFor(status);
  // A registered render wins even over forceCreate, so no second one is forced under the same id.
  if (ShopRenderPtr registered = studio.GetShopRenderer(renderId)) return registered;

  const Template& object = Get3DTemplateFor(status);
  const Template& container = Get3DContainerTemplateFor(status);
  ShopRenderPtr renderer;
  // When another status of this item already has the same object and container, the new render
  // shares its object, container and texture under an id of its own. If Unlocked and Selected use
  // equal templates, for instance, one object serves both.
  if (const ShopRenderPtr similar = forceCreate ? nullptr : GetSimilarRenderer(object, container)) {
    renderer = std::make_shared<ShopSpecificRenderItem>(renderId, studio);
    renderer->enabled = true;
    renderer->cameraSettings = cameraSettings;
    renderer->object3D = similar->object3D;
    renderer->container = similar->container;
    renderer->renderTexture = similar->renderTexture;
    // Registration is needed even for a shared object: GetRendererFor would otherwise drop the
    // entry on its next call.
    studio.AddRenderer(renderer);
  } else {
    renderer = studio.GetOrCreateRendererFor(renderId, object, container, size, forceCreate, cameraSettings);
  }
  renderer->status = status;
  return renderer;
}

ShopRenderPtr ShopItem::GetSimilarRenderer(const Template& object, const Template& container) const {
  for (const auto& [status, renderer] : renderers) {
    // Searches this item's renders only, never those of other items. GetRendererFor has removed
    // the stale entries before it gets here.
    if (renderer->IsMadeOf(object, container)) return renderer;
  }
  return nullptr;
}

void ShopItem::StopShowingOn(engine::Ref<engine::ui::TextureImage> image, const ShopRenderPtr& kept) {
  for (const auto& [status, renderer] : renderers) {
    // Compared by pointer, so a null kept takes the image off every render of the item.
    if (renderer != kept) renderer->RemoveRenderDisplay(image);
  }
}

}  // namespace Velkor::Orvan::Shop

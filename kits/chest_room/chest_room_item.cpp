/*
 * Builds a reward from a shop item or from a look of its own, and turns the opening of its chest
 * into a spent key and an event.
 */
#include "kits/chest_room/chest_room_item.h"

#include "kits/chest_room/chest_room_controller.h"

namespace Velkor::Orvan::ChestRoom {

// Members are initialised in the order of their declaration, so the id and name are read before
// `shopItem` is moved from.
ChestRoomItem::ChestRoomItem(Shop::ShopItemPtr shopItem, Shop::ShopItemStatus status)
    : id(shopItem->id),
      name(shopItem->itemName),
      linkedShopItem(std::move(shopItem)),
      shopItemStatus(status) {}

ChestRoomItem::ChestRoomItem(std::string id, Look look, std::string name, int numberOfUnits, bool isUnique)
    : id(std::move(id)),
      name(std::move(name)),
      image(std::move(look.image)),
      template3D(std::move(look.template3D)),
      isUnique(isUnique),
      numberOfUnits(numberOfUnits),
      overridenCameraSettings(look.cameraSettings != nullptr) {
  if (is2D()) return;
  cameraSettings =
      look.cameraSettings ? look.cameraSettings : ChestRoomController::Instance().defaultCameraSettings;
}

// Marked first, because `UseKey` counts the closed chests. The event comes last, so its listeners
// find the key already spent.
void ChestRoomItem::Discover() {
  auto& controller = ChestRoomController::Instance();
  hasBeenDiscovered = true;
  controller.currentState().UseKey();
  controller.OnChestOpen.Invoke(shared_from_this());
}

}  // namespace Velkor::Orvan::ChestRoom

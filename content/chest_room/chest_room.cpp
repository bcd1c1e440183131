/*
 * Assembles the chest room under a scene: the controller first, then the screen that it drives,
 * then the wrapper with one configuration for each entry of the table of rooms. At the end the
 * controller's open and close events are tied to the wrapper.
 */
#include "content/chest_room/chest_room.h"

#include "content/chest_room/chest_pictures.h"
#include "content/chest_room/chest_room_screen.h"
#include "engine/storage/data_value.h"
#include "game/meta/chest_room/sub_chest_room_controller.h"
#include "game/meta/chest_room/sub_chest_room_ui.h"
#include "kits/shop/shop_controller.h"

namespace content {
namespace {

using engine::DataValue;
using game::ChestRoomWrapper;
using Velkor::Orvan::Shop::ShopController;

ChestRoomWrapper::ChestRoomConfig ReadOpening(const DataValue& opening, const ShopController& shop) {
  constexpr std::size_t kKeySets = 3;
  opening.AllowOnly({"bestItem", "chances"});

  ChestRoomWrapper::ChestRoomConfig config;
  // The best item may be left out, and the configuration then keeps its default. An id that is
  // given has to be one the shop knows.
  if (const DataValue id = opening["bestItem"]; id.exists()) {
    config.bestItem = shop.GetItem(id.AsText());
    if (!config.bestItem) id.Refuse("is no item of the shop");
  }
  for (const DataValue& chance : opening["chances"].Items()) {
    // Both ends are allowed, and nothing is asked of the sum: 100, 100, 100 passes.
    if (chance.AsInt() < 0 || chance.AsInt() > 100) chance.Refuse("must be from 0 to 100");
    config.weightedRandomValues.push_back(chance.AsInt());
  }
  if (config.weightedRandomValues.size() != kKeySets)
    opening["chances"].Refuse("must be three, one for each set of keys");
  return config;
}

}  // namespace

ChestRoomParts BuildChestRoom(engine::SceneObject& scene, const ShopController& shop) {
  engine::SceneObject& room = scene.AddChild("ChestRoom");
  auto& controller = room.AddChild("ChestRoomController").Add<game::SubChestRoomController>();
  controller.coinImg = CoinHeapPicture();
  controller.coinAmounts = {250, 50, 50, 25, 25, 15, 15, 10, 10};
  // The scene's own counter lies over this screen too.
  controller.displayMoneyAmount = false;
  // The screen takes the number of keys as it stands now, for its hint, so a change to nbKeys has
  // to come before this call.
  controller.chestRoomUI = BuildChestRoomScreen(room, controller.nbKeys);

  auto& wrapper = room.Add<ChestRoomWrapper>();
  for (const DataValue& opening : DataValue::Load("chest_rooms.json").Items()) {
    wrapper._instancesConfig.push_back(ReadOpening(opening, shop));
  }
  controller.OnChestOpen.Add(wrapper, &ChestRoomWrapper::ChestOpened);
  controller.OnChestRoomClose.Add(wrapper, &ChestRoomWrapper::ChestRoomClosed);
  return {controller, wrapper};
}

}  // namespace content

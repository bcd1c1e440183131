#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/template.h"
#include "kits/preview/camera_settings.h"
#include "kits/shop/items/shop_item.h"

namespace Velkor::Orvan::ChestRoom {

/// The reward in one chest: an item, or an amount of coins. Shared by the visit and the views that show it.
class ChestRoomItem : public std::enable_shared_from_this<ChestRoomItem> {
 public:
  /// How a reward that is no shop item is drawn: as a sprite, or as a 3D object.
  struct Look {
    Look(std::shared_ptr<engine::Sprite> sprite) : image(std::move(sprite)) {}
    /// With no settings, it is framed by the controller's default ones.
    Look(engine::Template object, Tools::UI::CameraSettingsPtr settings = {})
        : template3D(std::move(object)), cameraSettings(std::move(settings)) {}

    std::shared_ptr<engine::Sprite> image;
    engine::Template template3D;
    Tools::UI::CameraSettingsPtr cameraSettings;
  };

  /// A shop item, drawn by the shop as it is in that status.
  ChestRoomItem(Shop::ShopItemPtr shopItem, Shop::ShopItemStatus status);
  /// Constrained, or a name written as a literal would turn into `true`.
  ChestRoomItem(std::string id, Look look, std::same_as<bool> auto unique)
      : ChestRoomItem(std::move(id), std::move(look), "", 0, unique) {}
  ChestRoomItem(std::string id, Look look, std::string name)
      : ChestRoomItem(std::move(id), std::move(look), std::move(name), 0, true) {}
  ChestRoomItem(std::string id, Look look, int numberOfUnits)
      : ChestRoomItem(std::move(id), std::move(look), "", numberOfUnits, false) {}
  ChestRoomItem(std::string id, Look look, std::string name, int numberOfUnits)
      : ChestRoomItem(std::move(id), std::move(look), std::move(name), numberOfUnits, false) {}
  virtual ~ChestRoomItem() = default;

  std::string id;
  std::string name;
  std::shared_ptr<engine::Sprite> image;
  engine::Template template3D;
  /// False for coins.
  bool isUnique = true;
  int numberOfUnits = 0;
  Tools::UI::CameraSettingsPtr cameraSettings = std::make_shared<Tools::UI::CameraSettings>();
  Shop::ShopItemPtr linkedShopItem;
  Shop::ShopItemStatus shopItemStatus = Shop::ShopItemStatus::Locked;
  bool hasBeenDiscovered = false;
  bool isBestReward = false;
  bool overridenCameraSettings = false;

  bool is3D() const { return static_cast<bool>(template3D); }
  bool is2D() const { return !is3D(); }
  void SetBestReward(bool best) { isBestReward = best; }

  /// Its chest is opened: spends a key of the visit, and raises the controller's `OnChestOpen`.
  virtual void Discover();

 private:
  ChestRoomItem(std::string id, Look look, std::string name, int numberOfUnits, bool isUnique);
};

using ChestRoomItems = std::vector<std::shared_ptr<ChestRoomItem>>;
using ScenixChestRoomItemEvent = engine::Event<const std::shared_ptr<ChestRoomItem>&>;

}  // namespace Velkor::Orvan::ChestRoom

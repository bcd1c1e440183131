#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "kits/chest_room/chest_room_item.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class CanvasGroup;
class Image;
class Label;
class TextureImage;
}  // namespace engine::ui

namespace Velkor::Orvan::ChestRoom {

class ChestRoomUI;

/// One chest with its reward, or the view that shows off the best reward. A chest's animator gets the
/// triggers "idle", "openChestItem" and "openChestCoins", and hides the reward until one of the last two.
class ChestRoomItemUI : public engine::Behaviour {
 public:
  // Set by the scene.
  bool isBestRewardUI = false;
  /// For an item and for coins that are sprites.
  engine::Ref<engine::ui::Image> image, coinsImage;
  /// For those that are rendered.
  engine::Ref<engine::ui::TextureImage> texture3D, coinsTexture3D;
  /// Optional.
  engine::Ref<engine::ui::Label> nbText;
  /// The shop draws its items with these beside `texture3D`.
  engine::Ref<engine::ui::Image> texture3DFrame;
  engine::Ref<engine::Animator> animator3DFrame;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ui::CanvasGroup> chestHolder, coinsHolder, itemHolder;
  engine::Ref<engine::ui::TextureImage> _fxImage;

  const std::shared_ptr<ChestRoomItem>& item() const { return _item; }
  void SetItem(std::shared_ptr<ChestRoomItem> item) { _item = std::move(item); }
  void SetChestRoomUI(ChestRoomUI& screen);
  bool is2D() const { return _item->is2D(); }
  bool is3D() const { return _item->is3D(); }

  /// Opens the chest, if it is closed and a key is left.
  virtual void OnClick();
  virtual void UpdateUI();
  virtual void StopRendering();
  virtual void SetupObject3D();
  void StartAnimation();

  // Hooks for a game's own effect.
  virtual void ActivateOpenChestFx() {}
  void DisableOpenChestFx() {}

 protected:
  void OnWake() override;

  bool CanOpen() const;

  engine::Ref<ChestRoomUI> chestRoomUI;

 private:
  void ShowShopItem();
  void ShowOwnLook();
  void PlayOpening();
  engine::ui::TextureImage& display() const;

  std::shared_ptr<ChestRoomItem> _item;
};

}  // namespace Velkor::Orvan::ChestRoom

/*
 * Adds a tint for locked items and a trigger for the selected one to the kit's cell. Both
 * overrides call the kit's version and adjust around it.
 */
#include "game/meta/shop/sub_shop_item_ui.h"

namespace game {

void SubShopItemUI::UpdateUI() {
  if (!item()) return;
  ShopItemUI::UpdateUI();
  engine::Ref<engine::ui::Visual> preview;
  // An object template takes precedence over a flat image. An item with neither leaves `preview`
  // null, and nothing is tinted.
  if (item()->objectTemplate) {
    preview = rawImageToDrawTexture;
  } else if (item()->previewImage) {
    preview = previewImage;
  }
  if (preview)
    preview->SetColor(item()->status() == ShopItemStatus::Locked ? locked3DColor : unlocked3DColor);
}

void SubShopItemUI::Trigger3DState(engine::Animator& animator3D, ShopItemStatus status) {
  // Cleared for every status, so that a trigger left pending by an earlier selection cannot fire
  // once the status has changed.
  animator3D.ResetTrigger(selected3DAnimatorTrigger);
  ShopItemUI::Trigger3DState(animator3D, status);
  if (status != ShopItemStatus::Selected) return;
  // Cleared in case it is still pending, so that it does not compete with the selected pose.
  animator3D.ResetTrigger(item()->object3DUnlockedTrigger);
  animator3D.SetTrigger(selected3DAnimatorTrigger);
}

}  // namespace game

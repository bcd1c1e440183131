/*
 * Lets the offered skin perform on its shop animator with its extras hidden, and afterwards puts
 * the animator back on game time and shows the extras again.
 */
#include "game/meta/preview/skin_presentation.h"

#include "foundation/util/scene/static_wait_for_seconds.h"
#include "game/race/skin_references.h"
#include "kits/shop/screen/shop_item_ui.h"

namespace game {
namespace {

engine::Ref<engine::Animator> AnimatorOf(const ShopItemPtr& item) {
  return item && item->shopItemUi ? item->shopItemUi->GetFirstAnimator() : nullptr;
}

void ShowExtras(const engine::Animator& animator, bool shown) {
  if (auto* references = animator.object().Get<SkinReferences>()) references->TempChestRoom(shown);
}

}  // namespace

// The item is taken by value, so that the task keeps it alive across the wait.
engine::Task SkinPresentation::Begin(ShopItemPtr item) {
  co_await foundation::StaticWaitForSeconds::wfs0_15;
  // Looked up only after the wait, so it is the animator of that moment.
  const auto animator = AnimatorOf(item);
  if (!animator) co_return;
  animator->timeBase = engine::TimeBase::Real;
  animator->SetTrigger("PreviewTrail");
  ShowExtras(*animator, false);
}

void SkinPresentation::End(const ShopItemPtr& item) {
  const auto animator = AnimatorOf(item);
  if (!animator) return;
  animator->timeBase = engine::TimeBase::Game;
  animator->Rebind();
  ShowExtras(*animator, true);
}

}  // namespace game

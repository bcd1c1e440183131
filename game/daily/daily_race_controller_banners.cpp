/*
 * Draws the day's rewards on the banners, as a coin sprite for slots that pay coins and as a
 * rendered shop item for the rest. When the race changes, `StopBannerPreviews` must run while the
 * old race is current, and `ShowDayOnBanners` after the new one is loaded.
 */
#include "engine/ui/image.h"
#include "game/daily/banniere_behaviour.h"
#include "game/daily/daily_race_controller.h"
#include "kits/shop/shop_controller.h"

namespace game {

using Velkor::Orvan::Shop::ShopController;

void DailyRaceController::DisplayItemRender(BanniereBehaviour& banner) {
  ShopController* shop = ShopController::Existing();
  if (!shop) return;
  for (int slot = 0; slot < DailyRace::kRewardSlots; ++slot) {
    const PreviewRef& preview = banner.PreviewRefs[slot];
    const bool paysCoins = slot < GetCurrentDailyRace().NbCoinsReward;
    _coinRewardTextGo[slot]->SetActive(paysCoins);
    _coinRewardMainTextGo[slot]->SetActive(paysCoins);
    if (!preview.Image) continue;
    if (paysCoins) {
      preview.RawImage->SetEnabled(false);
      preview.Image->SetEnabled(true);
      preview.Image->SetSprite(_coinSprite);
      preview.Image->SetColor(engine::kWhite);
    } else if (const auto& item = GetShopitemByIndex(slot)) {
      shop->StartRendering(item, item->status(), {preview.Image, preview.RawImage});
    }
  }
}

void DailyRaceController::StopItemRender(BanniereBehaviour& banner) {
  ShopController* shop = ShopController::Existing();
  if (!shop) return;
  // Starts past the coin slots, for which `DisplayItemRender` started no rendering.
  for (int slot = GetCurrentDailyRace().NbCoinsReward; slot < DailyRace::kRewardSlots; ++slot) {
    if (const auto& item = GetShopitemByIndex(slot))
      shop->StopRendering(item, banner.PreviewRefs[slot].RawImage);
  }
}

void DailyRaceController::StopBannerPreviews() {
  // Drops banners that no longer exist, so the loops here and in `ShowDayOnBanners` can use each
  // entry without a null check.
  std::erase(_bannieres, nullptr);
  for (const auto& banner : _bannieres) {
    if (banner->running()) StopItemRender(*banner);
  }
}

void DailyRaceController::ShowDayOnBanners() {
  for (const auto& banner : _bannieres) {
    banner->TakeLogo();
    if (banner->running()) DisplayItemRender(*banner);
  }
}

}  // namespace game

/*
 * Fetches the picture of a threshold's prize and sets it on an image, which is tested before the
 * request and again on the answer, since it may be destroyed in between.
 */
#include "sdk/progression/achievements/template/prize_icon.h"

#include "engine/ui/image.h"
#include "sdk/shop/shop_product_ref.h"

namespace Velkor::Template::Achievements {

void ShowPrizeIcon(const Services::MetaGame::Achievements::Model::AchievementThreshold& threshold,
                   engine::Ref<engine::ui::Image> icon) {
  if (!threshold.Prize || !icon) return;
  threshold.Prize->GetIcon(false)
      .Then([icon](const sdk::Media::SpritePointer& sprite) {
        if (icon && sprite) icon->SetSprite(sprite);
      })
      .Catch([](const engine::Error&) {});
}

}  // namespace Velkor::Template::Achievements

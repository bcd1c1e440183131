#pragma once

#include "engine/core/ref.h"
#include "sdk/progression/achievements/model/achievement_threshold.h"

namespace engine::ui {
class Image;
}

namespace Velkor::Template::Achievements {

/// Puts the icon of the threshold's prize on `icon` when it comes, if `icon` is still there. A prize, product
/// or picture that cannot be had leaves the image as it was.
void ShowPrizeIcon(const Services::MetaGame::Achievements::Model::AchievementThreshold& threshold,
                   engine::Ref<engine::ui::Image> icon);

}  // namespace Velkor::Template::Achievements

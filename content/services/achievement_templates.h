#pragma once

#include "engine/scene/template.h"

namespace Velkor::Template::Achievements {
class CustomAchievementPopupComponent;
}

namespace content {

/// A raised cell with the achievement's name, the progress of its next threshold and the prize's icon. The
/// whole cell is its button.
engine::Template AchievementRowTemplate();
/// For developers: a name, a field for the value and a button that sets it.
engine::Template AchievementSetterRowTemplate();

/// The claim pop-up, hidden, on a screen of its own.
Velkor::Template::Achievements::CustomAchievementPopupComponent& BuildAchievementPopup(
    engine::SceneObject& root);

}  // namespace content

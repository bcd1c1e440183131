#pragma once

#include "engine/core/ref.h"
#include "sdk/core/media/media.h"

namespace engine::ui {
class Image;
}

// What the ready-made screens do with what they ask for: a picture goes where it belongs once it has come,
// and whatever cannot be had is logged, leaving the screen as it was.
namespace Velkor::Services::UI::Scenix {

/// A warning in the engine's log.
void LogFailure(const engine::Error& error);

/// Puts the sprite on `image` and shows it in place of `placeholder`, once it has come, on whichever of the
/// two is still there.
void ShowWhenLoaded(const Promise<sdk::Media::SpritePointer>& sprite, engine::Ref<engine::ui::Image> image,
                    engine::Ref<engine::ui::Image> placeholder = {});

}  // namespace Velkor::Services::UI::Scenix

#pragma once

#include "engine/ui/image.h"

namespace game {

/// Where one reward is shown.
struct PreviewRef {
  /// For a flat picture, or a coin.
  engine::Ref<engine::ui::Image> Image;
  /// For a 3D render.
  engine::Ref<engine::ui::TextureImage> RawImage;
};

}  // namespace game

#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Velkor::Orvan::Shop {

/// The widgets that an item is drawn into: a cell's, the shop's large view or another screen's. Any may be
/// missing.
struct ItemView {
  /// For its flat picture.
  engine::Ref<engine::ui::Image> image;
  /// For its 3D render.
  engine::Ref<engine::ui::TextureImage> rawImage;
  /// Chooses which of the item's graphs `animator2D` plays.
  bool isCellView = false;
  engine::Ref<engine::Animator> animator2D;
  engine::Ref<engine::ui::Label> nameText;
  engine::Ref<engine::ui::Label> descriptionText;
};

}  // namespace Velkor::Orvan::Shop

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/scene/scene_object.h"
#include "sdk/monetization/cross_promotion/cross_promotion_format.h"

namespace engine {
struct Sprite;
}
namespace Velkor::Services::CrossPromotion {
class CrossPromotionManager;
class CrossPromotionModel;
}  // namespace Velkor::Services::CrossPromotion

namespace content {

// The maker's other applications, as the shipped lists promote them: their colours, icons, banners and
// demo clips are all made here.

/// Painted for the application of that slug; any slug has colours of its own.
std::shared_ptr<engine::Sprite> PaintPromotionIcon(const std::string& slug);
std::shared_ptr<engine::Sprite> PaintPromotionBanner(const std::string& slug);
/// One looping second of the application's colours, with a short tone.
std::string EncodePromotionClip(const std::string& slug, engine::IVec2 size);

/// The records of the list shipped for `format` that read whole, in its order.
std::vector<std::shared_ptr<Velkor::Services::CrossPromotion::CrossPromotionModel>> ShippedRecords(
    Velkor::Services::CrossPromotion::CROSSPROMOTION_FORMAT format);

/// Writes a clip for each creative of the shipped video lists that has none in the media folder yet, as
/// if it had been downloaded.
void LeaveDemoClips();

/// A manager that prepares these formats into a texture of its own, with the demo clips left first.
Velkor::Services::CrossPromotion::CrossPromotionManager& AddCrossPromotionManager(
    engine::SceneObject& parent,
    std::vector<Velkor::Services::CrossPromotion::CROSSPROMOTION_FORMAT> formats);

}  // namespace content

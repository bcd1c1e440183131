#pragma once

#include <memory>

#include "engine/render/sprite.h"

namespace content {

std::shared_ptr<engine::Sprite> BrivaneMark();
std::shared_ptr<engine::Sprite> VelkorMark();
/// The game's emblem: a white runner in mid-leap.
std::shared_ptr<engine::Sprite> LeapingRunner();

/// The emblem over the rooftops. It needs no engine, so the window can have it before one starts.
engine::Bitmap WindowIcon();

}  // namespace content

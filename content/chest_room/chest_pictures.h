#pragma once

#include <memory>

#include "engine/render/sprite.h"

namespace content {

// The layers of a treasure chest, from the back to the front. Each covers the same square.
std::shared_ptr<engine::Sprite> ChestOpenLidPicture();
std::shared_ptr<engine::Sprite> ChestBodyPicture();
std::shared_ptr<engine::Sprite> ChestLidPicture();

/// A heap of coins: what a coin chest holds.
std::shared_ptr<engine::Sprite> CoinHeapPicture();

}  // namespace content

#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "sdk/core/money/currency.h"

namespace content {

/// A row of the player's chests: the chest, its wait, and the buttons to start it, speed it up, open it with
/// premium currency and claim it. A closed chest shows the first and the third.
engine::Template UserChestRowTemplate();

/// A chest on sale, with a button that buys one and opens it, and one that puts a closed one in the slots.
engine::Template ChestOfferTemplate();

/// The logo that the SDK's screens give a currency; none for a currency without a wallet.
std::shared_ptr<engine::Sprite> CurrencyLogo(Velkor::Services::MetaGame::Shop::CURRENCY currency);

}  // namespace content

#pragma once

#include "engine/scene/template.h"

// For developers: the SDK's shop screens over the player's catalogue and wallets. What one grants is still
// there in the other at its next start.
namespace content {

/// A shelf for each category on sale, with its purchase buttons; the wallets, and a modifier for each.
engine::Template ShopTestScene();
/// What the player owns of the inventory's categories, and what is in use.
engine::Template InventoryTestScene();

}  // namespace content

#pragma once

#include "content/ui/element.h"
#include "engine/scene/template.h"

// The object templates of the SDK's shop and inventory screens, in the look of the game's own shop: rounded
// cells raised on the ink, three to a row, under a shelf's heading.
namespace content {

/// A product: its icon, its id and a purchase button for each of its prices.
engine::Template ShopProductCell();
/// One price: the currency's colour, its logo and the amount.
engine::Template PurchaseButton();
/// A category's heading over a grid of `ShopProductCell`s, which grows with them.
engine::Template ShopShelf();

/// A product with what the player has of it: a cover when it is not owned, the count in a badge when many
/// can be held, and the mark of the one in use. A tap picks it.
engine::Template InventoryProductCell();
engine::Template InventoryShelf();

/// A column of shelves that scrolls, below `top` and above `bottom` in `parent`. Answers the column.
Box ShelfPage(engine::SceneObject& parent, float top, float bottom);

}  // namespace content

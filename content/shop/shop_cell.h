#pragma once

#include "engine/scene/template.h"

namespace content {

/// One cell of the shop's grids, for a figure or a flat picture.
engine::Template ShopCellTemplate();

}  // namespace content

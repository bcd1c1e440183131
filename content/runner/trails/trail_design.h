#pragma once

#include <string_view>
#include <vector>

#include "engine/render/builders/picture.h"

namespace content {

/// One description gives both the ribbon in the race and its picture in the shop.
struct TrailDesign {
  std::string_view id;
  /// The ribbon's colours: x runs from the hand, 0, to the tip, 1, and y across it from 0 to 1.
  engine::Brush pattern;
  /// What the hand scatters, if anything, and in which colours.
  engine::Shape (*motif)() = nullptr;
  std::vector<engine::Color> motifColors;
};

std::vector<TrailDesign> TrailDesigns();

}  // namespace content

/*
 * The target values that BackgroundController copies when it chooses a palette, then blends into
 * the fog, skybox and building materials.
 */
#pragma once

#include <string>

#include "engine/core/color.h"

namespace game {

/// The colours of one scenery.
struct ColorPalette {
  std::string TownName = "Tokyo";
  engine::Color VerticalFogColor;
  engine::Color FogColor;
  engine::Color SkyboxTopColor;
  engine::Color SkyboxBotColor;
  engine::Color BuildingColor;
  float SkyboxIntensity = 1.414f;
  float SkyboxExponent = 1.5f;
};

}  // namespace game

#pragma once

#include <string_view>

#include "content/scenery/parts/city.h"
#include "engine/render/light.h"

namespace content {

/// What one scenery is made of, besides its palette.
struct Town {
  /// As in `assets/palettes.json`.
  std::string_view name;
  TowerStyle towers;
  /// Adds the landmarks and whatever is in the sky, as distant things.
  void (*addSights)(engine::SceneObject& parent);
  /// How far the rooftops on the horizon rise, in degrees.
  float skylineHeight;
  engine::Light::Colors light;
};

Town ClassicTown();
Town NewYork();
Town Paris();
Town Tokyo();
Town Rio();

}  // namespace content

/*
 * Keeps the layers' names, one table per engine, and searches it from layer 0 up, so the lowest of
 * two equal names wins.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>

#include "engine/core/engine.h"

namespace engine {
namespace {

struct LayerNames {
  std::array<std::string, kLayerCount> names{"Default"};
};

}  // namespace

void Layers::SetName(int layer, std::string name) {
  PerEngine<LayerNames>().names.at(layer) = std::move(name);
}

int Layers::Named(std::string_view name) {
  const auto& names = PerEngine<LayerNames>().names;
  const auto found = std::ranges::find(names, name);
  // Unnamed layers hold empty names, so an empty search must not match them.
  return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

LayerMask Layers::MaskNamed(std::string_view name) {
  const int layer = Named(name);
  return layer < 0 ? 0 : MaskOf(layer);
}

}  // namespace engine

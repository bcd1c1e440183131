#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

/// The names of the layers that objects lie on. Cameras and ray casts choose objects by layer.
class Layers {
 public:
  static void SetName(int layer, std::string name);
  /// -1 when no layer has that name.
  static int Named(std::string_view name);
  /// Empty when no layer has that name.
  static LayerMask MaskNamed(std::string_view name);
};

}  // namespace engine

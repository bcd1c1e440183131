#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// What lies behind everything, for cameras that clear to the sky. Its material goes from "_Color1" at the
/// horizon to "_Color2" above: the sooner the greater "_Intensity" is, along a curve bent by "_Exponent".
/// "_Vividness" strengthens the colours in between.
class Sky final : public Renderer {
 public:
  Sky();

  void Submit(DrawList& list) override;
};

/// A sea of fog whose floor lies at its object's height, in its material's "_Color".
class HeightFog final : public Renderer {
 public:
  HeightFog();

  void Submit(DrawList& list) override;

  /// How far above the floor it has thinned to nothing.
  float depth = 40;
};

}  // namespace engine

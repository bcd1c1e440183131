#pragma once

#include <string_view>

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace engine {

class RenderTexture;

/// A full-screen pass over what the camera on its object draws to the window, before the widgets. Several
/// run in the order they were added.
class ImageEffect : public Behaviour {
 public:
  /// Called for each drawn frame: the material to draw the picture through, which gets it as "_MainTex",
  /// or null while the effect would change nothing.
  virtual const Material* PreparePass() = 0;
};

/// Draws `source` over the whole of `destination`, through `material` if there is one. Without drawing,
/// nothing happens.
void Blit(const Texture& source, const RenderTexture& destination, const Material* material = nullptr);

/// Whether the package has a full-screen shader of that name and, when there is drawing, it compiles.
bool ShaderSupported(std::string_view shader);

}  // namespace engine

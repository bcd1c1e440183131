/*
 * Draws a texture over a whole render texture and tells whether a full-screen shader can be used;
 * neither touches the graphics device when the host does not draw.
 */
#include "engine/render/image_effect.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/host/host.h"
#include "engine/render/gl/device.h"
#include "engine/render/render_texture.h"

namespace engine {

void Blit(const Texture& source, const RenderTexture& destination, const Material* material) {
  if (!CurrentHost().drawing()) return;
  destination.BindAsTarget();
  gl::UsePass(source, material);
  gl::DrawFullScreen();
}

bool ShaderSupported(std::string_view shader) {
  if (!std::filesystem::exists(CurrentHost().assetsFolder() / fmt::format("shaders/{}.frag", shader)))
    return false;
  // Without drawing, the shader file alone decides; otherwise a std::runtime_error from the
  // program lookup means no.
  try {
    if (CurrentHost().drawing()) gl::ProgramNamed(shader);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

}  // namespace engine

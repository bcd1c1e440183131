/*
 * Recognises a software renderer by the start of the name that OpenGL ES reports.
 */
#include "engine/render/software_drawing.h"

#include <string_view>

#include <GLES3/gl3.h>

#include "engine/host/host.h"
#include "engine/render/gl/device.h"

namespace engine {

bool DrawsInSoftware() {
  if (!CurrentHost().drawing()) return false;
  // `glGetString` needs a current context, so this comes first.
  gl::CurrentSurface();
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

}  // namespace engine

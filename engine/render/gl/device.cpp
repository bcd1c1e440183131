/*
 * Keeps the graphics state that one engine's painters have in common in a `Device`, and offers
 * them the small steps from which they build a picture: bind the window or a target, get a
 * program, set the blending, draw. The present phase then shows the window. `lastPaintedFrame`
 * ties these together: binding the window marks the frame, and a frame that nobody marked is
 * cleared to black before it is shown.
 */
#include "engine/render/gl/device.h"

#include <bit>
#include <map>
#include <optional>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/memory.h"
#include "engine/core/time.h"
#include "engine/host/host.h"
#include "engine/host/surface.h"

namespace engine::gl {
namespace {

struct Device {
  Device() {
    Engine::Current().Every(Phase::Present, [this] {
      BindWindow();
      surface->Present();
      // The programs of a frame share one compiling context; see `Program`. The heap keeps what it freed.
      if (surface->LetGoOfCompilingContext()) GiveBackFreeMemory();
    });
  }

  std::shared_ptr<Surface> surface = CurrentHost().surface();
  std::map<std::string, Program, std::less<>> programs;
  std::string key;
  Texture white{Bitmap({1, 1}, kWhite)};
  std::optional<std::uint64_t> lastPaintedFrame;
};

}  // namespace

const std::shared_ptr<Surface>& CurrentSurface() {
  const auto& surface = PerEngine<Device>().surface;
  surface->MakeCurrent(CurrentHost().windowSize());
  return surface;
}

void BindWindow() {
  // Read before the next call, which marks the frame as painted and would make this test true
  // every time.
  const bool painted = PerEngine<Device>().lastPaintedFrame == Time::frame();
  BindWindowUncleared();
  if (!painted) ClearTo(kBlack);
}

void BindWindowUncleared() {
  CurrentSurface();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  BeginTarget(CurrentHost().windowSize());
  PerEngine<Device>().lastPaintedFrame = Time::frame();
}

void BeginTarget(IVec2 size) {
  glViewport(0, 0, size.x, size.y);
  for (GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(capability);
}

void ClearTo(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void SetBlend(Blend blend) {
  if (blend == Blend::Opaque) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  // The source is already multiplied by its alpha, hence its factor of one: white at half cover is
  // held as 0.5, and over a target of 0.2 gives 0.5 + 0.2 × 0.5 = 0.6.
  glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

const Program& ProgramNamed(std::string_view name, std::string_view defines) {
  Device& device = PerEngine<Device>();
  // Asked for in every frame, so the name is put together where it needs no new memory.
  std::string& key = device.key;
  key.assign(name).append(" ").append(defines);
  const auto known = device.programs.find(key);
  if (known != device.programs.end()) return known->second;
  // References into a map stay good as it grows, so callers may keep the program's address. If
  // compiling throws, nothing is added.
  return device.programs.try_emplace(key, name, defines).first->second;
}

const Texture& WhiteTexture() { return PerEngine<Device>().white; }

const Program& UsePass(const Texture& source, const Material* material) {
  const Program& program = ProgramNamed(material ? std::string_view(material->shader) : "copy");
  program.Use();
  if (material) program.SetParameters(*material);
  // Comes after the parameters: they fill every uniform that begins with an underscore, this one
  // too, and would put the material's own texture in place of `source`.
  program.Set("_MainTex", source);
  SetBlend(Blend::Opaque);
  return program;
}

void DrawFullScreen() {
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void FillBuffer(unsigned target, const Object& buffer, std::span<const std::byte> bytes) {
  // An element array buffer is recorded in the vertex array that is bound at the time, so bind the
  // right one first.
  glBindBuffer(target, buffer.name());
  glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

const void* BufferOffset(std::size_t bytes) { return std::bit_cast<const void*>(bytes); }

void ShowRedAsPremultipliedWhite() {
  for (GLenum channel :
       {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

Bitmap ReadPixels(IVec2 size) {
  Bitmap bitmap(size);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
  for (Pixel& pixel : bitmap.pixels()) {
    // An alpha of 0 cannot be divided by, and 255 changes nothing. For the rest, dividing undoes
    // the multiplying: a red of 64 at alpha 128 becomes about 128.
    if (pixel.a == 0 || pixel.a == 255) continue;
    const Color color = pixel.color();
    pixel = Pixel::From(color.Shaded(1 / color.a));
  }
  return bitmap;
}

}  // namespace engine::gl

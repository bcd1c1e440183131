#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/render/gl/program.h"
#include "engine/render/material.h"

// What the engine's painters share. All of it is for use while the host is drawing, from source files that
// include <GLES3/gl3.h>. No state of the graphics library is promised from one painter to the next.
namespace engine::gl {

/// The host's surface, made current.
const std::shared_ptr<Surface>& CurrentSurface();

/// Has what follows drawn over the whole window, with no depth test, face culling or scissor. The first call
/// in a frame clears it, if no camera drew.
void BindWindow();

/// The same state, for a framebuffer that has just been bound.
void BeginTarget(IVec2 size);
/// As `BindWindow`, for a painter that is about to cover every pixel.
void BindWindowUncleared();
/// Fills the bound target.
void ClearTo(Color color);

/// For shaders that write colours multiplied by their alpha, as textures hold them.
void SetBlend(Blend blend);

/// The program of `shaders/<name>.vert` and `.frag`, compiled on first use with the macros named in `defines`
/// ("SKINNED TEXTURED"). The files have no version or precision line, and may `#include "other.glsl"`;
/// without a `.vert` it is a full-screen pass. Throws an `AssetError` when a file is missing or does not
/// compile, which ends the run: it would fail again in every frame.
const Program& ProgramNamed(std::string_view name, std::string_view defines = {});

const Texture& WhiteTexture();

/// Uses the full-screen program of `material`, or one that copies, with `source` as its "_MainTex".
const Program& UsePass(const Texture& source, const Material* material);
/// One triangle over the whole target, for a full-screen program that is in use.
void DrawFullScreen();

/// Binds `buffer` to `target` and replaces what it holds.
void FillBuffer(unsigned target, const Object& buffer, std::span<const std::byte> bytes);
/// A place in a bound buffer, as the graphics library wants it.
const void* BufferOffset(std::size_t bytes);

/// Has the bound texture, whose one channel is a coverage, read as white multiplied by that coverage.
void ShowRedAsPremultipliedWhite();

/// The pixels of the bound target, with straight alpha.
Bitmap ReadPixels(IVec2 size);

}  // namespace engine::gl

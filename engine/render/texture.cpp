#include "engine/render/texture.h"

#include <utility>

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// Filtering colours that are multiplied by their alpha leaves no fringes around clear areas.
std::vector<Pixel> Premultiplied(const Bitmap& bitmap) {
  std::vector<Pixel> pixels(bitmap.pixels().begin(), bitmap.pixels().end());
  for (Pixel& pixel : pixels) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
      *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
  }
  return pixels;
}

}  // namespace

Texture::Texture(Bitmap bitmap) : _size(bitmap.size()), _bitmap(std::move(bitmap)) {}

Texture::Texture(IVec2 size, std::function<Bitmap()> paint) : _size(size), _paint(std::move(paint)) {}

const Bitmap& Texture::bitmap() const {
  if (_paint) _bitmap = std::exchange(_paint, nullptr)();
  return _bitmap;
}

void Texture::SetBitmap(Bitmap bitmap) {
  _size = bitmap.size();
  _bitmap = std::move(bitmap);
  _paint = nullptr;
  _gpu = {};
}

void Texture::Write(IVec2 origin, const Bitmap& patch) {
  bitmap();
  _bitmap.Write(origin, patch);
  if (!_gpu) return;
  glBindTexture(GL_TEXTURE_2D, _gpu.name());
  glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, patch.size().x, patch.size().y, GL_RGBA,
                  GL_UNSIGNED_BYTE, Premultiplied(patch).data());
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
  const bool uploaded = static_cast<bool>(_gpu);
  if (!uploaded) _gpu = gl::Object(gl::Object::Kind::Texture);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _gpu.name());
  if (!uploaded) Upload(Texture::bitmap());
}

void Texture::Upload(const Bitmap& bitmap) const {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size().x, bitmap.size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               Premultiplied(bitmap).data());
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine

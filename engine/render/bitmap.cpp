/*
 * Turns the bytes of PNG and JPEG files into a grid of four-byte pixels and back, and crops,
 * patches, flips and rescales such grids. The grid keeps its bottom row first while image files
 * start at the top, so both `Decode` and `EncodePng` go through `UpsideDown`. Single pixels, crops
 * and patches find their place with `IndexOf`, which throws for what lies outside. The bulk copies
 * check nothing themselves: they count on `_pixels` holding exactly width times height entries, as
 * the constructor leaves it.
 */
#include "engine/render/bitmap.h"

#include <climits>
#include <memory>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

namespace engine {
namespace {

constexpr int kChannels = sizeof(Pixel);
/// A few bytes of header can claim any size.
constexpr int kLongestDecodedSide = 8192;

bool IsPngOrJpeg(std::span<const std::uint8_t> bytes) {
  // The length comes first, so that no byte is read from an empty or one-byte span. The image
  // library also reads other formats, which this keeps out.
  return bytes.size() >= 2 &&
         ((bytes[0] == 0x89 && bytes[1] == 'P') || (bytes[0] == 0xff && bytes[1] == 0xd8));
}

}  // namespace

Pixel Pixel::From(Color color) {
  const auto byte = [](float channel) {
    // Rounds to the nearest, so a byte that went out through `color()` comes back unchanged; 0.5
    // becomes 128.
    return static_cast<std::uint8_t>(std::lrintf(Clamp01(channel) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(IVec2 size, Color fill) : _size(size) {
  // Must come before the cast below, where a negative side would wrap round to a huge count. A
  // side of zero is allowed and gives no pixels.
  if (size.x < 0 || size.y < 0) throw std::out_of_range("A bitmap cannot have a negative size");
  _pixels.assign(static_cast<std::size_t>(size.x) * size.y, Pixel::From(fill));
}

Bitmap Bitmap::Decode(std::span<const std::uint8_t> bytes) {
  const int length = static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX));
  IVec2 size;
  // Reads only the header, so the size can be refused before memory is taken for the pixels.
  if (!IsPngOrJpeg(bytes) || !stbi_info_from_memory(bytes.data(), length, &size.x, &size.y, nullptr))
    throw ImageError("The bytes are no PNG or JPEG image");
  if (std::max(size.x, size.y) > kLongestDecodedSide)
    throw ImageError(fmt::format("An image of {} by {} is too large", size.x, size.y));

  // Asks for four channels whatever the file holds, so that the bytes match the layout of `Pixel`.
  // The pointer frees them even when making the bitmap throws.
  const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
      stbi_load_from_memory(bytes.data(), length, &size.x, &size.y, nullptr, kChannels), stbi_image_free);
  if (!rows) throw ImageError("The image is damaged");
  Bitmap bitmap(size);
  std::copy_n(reinterpret_cast<const Pixel*>(rows.get()), bitmap._pixels.size(), bitmap._pixels.data());
  return bitmap.UpsideDown();
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
  const std::vector<Pixel> rows = UpsideDown()._pixels;
  std::vector<std::uint8_t> png;
  // The encoder may hand over its output in several pieces, so each is added to the end.
  const auto append = [](void* destination, void* data, int count) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::copy_n(bytes, count, std::back_inserter(*static_cast<std::vector<std::uint8_t>*>(destination)));
  };
  if (rows.empty() || !stbi_write_png_to_func(append, &png, _size.x, _size.y, kChannels, rows.data(), 0))
    throw ImageError(fmt::format("An image of {} by {} cannot be encoded", _size.x, _size.y));
  return png;
}

std::size_t Bitmap::IndexOf(IVec2 at) const {
  if (at.x < 0 || at.y < 0 || at.x >= _size.x || at.y >= _size.y)
    throw std::out_of_range(
        fmt::format("({}, {}) is outside an image of {} by {}", at.x, at.y, _size.x, _size.y));
  // Widened before multiplying. In an image 10 wide, (3, 2) is at 2 * 10 + 3 = 23.
  return static_cast<std::size_t>(at.y) * _size.x + at.x;
}

Color Bitmap::Get(IVec2 at) const { return _pixels[IndexOf(at)].color(); }

void Bitmap::Set(IVec2 at, Color color) { _pixels[IndexOf(at)] = Pixel::From(color); }

Bitmap Bitmap::Cropped(IVec2 origin, IVec2 size) const {
  Bitmap part(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x)
      part._pixels[part.IndexOf({x, y})] = _pixels[IndexOf(origin + IVec2(x, y))];
  }
  return part;
}

// Replaces pixels without blending. Each position is checked as it is reached, so the pixels
// before the first one outside are already written when this throws.
void Bitmap::Write(IVec2 origin, const Bitmap& patch) {
  for (int y = 0; y < patch._size.y; ++y) {
    for (int x = 0; x < patch._size.x; ++x)
      _pixels[IndexOf(origin + IVec2(x, y))] = patch._pixels[patch.IndexOf({x, y})];
  }
}

Bitmap Bitmap::UpsideDown() const {
  Bitmap flipped(_size);
  // Row `y` lands `y + 1` rows before the end: of three rows, row 0 becomes row 2.
  const std::ptrdiff_t width = _size.x;
  for (int y = 0; y < _size.y; ++y)
    std::copy_n(_pixels.begin() + y * width, width, flipped._pixels.end() - (y + 1) * width);
  return flipped;
}

Bitmap Bitmap::Resized(IVec2 size) const {
  constexpr int kAlphaChannel = 3;
  Bitmap resized(size);
  // `front()` needs at least one pixel on both sides. An empty source gives a clear bitmap of the
  // new size.
  if (_pixels.empty() || resized._pixels.empty()) return resized;
  // Naming the alpha channel has colours weighted by it, so that clear pixels do not tint the
  // edges beside them.
  stbir_resize_uint8_generic(&_pixels.front().r, _size.x, _size.y, 0, &resized._pixels.front().r, size.x,
                             size.y, 0, kChannels, kAlphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_TRIANGLE,
                             STBIR_COLORSPACE_LINEAR, nullptr);
  return resized;
}

}  // namespace engine

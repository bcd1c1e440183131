#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// Bytes that are no PNG or JPEG image, or pixels that cannot be written as one.
class ImageError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A colour in four bytes, with straight alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color);
  Color color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Pixel&) const = default;
};

/// A grid of pixels in memory; (0, 0) is the bottom left one.
class Bitmap {
 public:
  Bitmap() = default;
  /// Throws for a negative size.
  explicit Bitmap(IVec2 size, Color fill = kClear);

  /// From a PNG or JPEG file's bytes. Throws an `ImageError` for anything else.
  static Bitmap Decode(std::span<const std::uint8_t> bytes);
  /// Throws an `ImageError` when there are no pixels.
  std::vector<std::uint8_t> EncodePng() const;

  IVec2 size() const { return _size; }
  /// Row after row, from the bottom.
  std::span<Pixel> pixels() { return _pixels; }
  std::span<const Pixel> pixels() const { return _pixels; }

  /// These throw `std::out_of_range` for what lies outside.
  Color Get(IVec2 at) const;
  void Set(IVec2 at, Color color);
  Bitmap Cropped(IVec2 origin, IVec2 size) const;
  void Write(IVec2 origin, const Bitmap& patch);

  /// With its rows from the top, as image files and window systems list them.
  Bitmap UpsideDown() const;
  /// The same picture, stretched to another size.
  Bitmap Resized(IVec2 size) const;

 private:
  std::size_t IndexOf(IVec2 at) const;

  IVec2 _size{0};
  std::vector<Pixel> _pixels;
};

}  // namespace engine

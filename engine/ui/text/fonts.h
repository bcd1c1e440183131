#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <memory>

#include "engine/render/bitmap.h"

namespace engine::ui {

enum class Typeface : std::uint8_t { Bold, Regular, Fallback };

struct Glyph {
  Typeface typeface = Typeface::Bold;
  std::uint32_t index = 0;

  auto operator<=>(const Glyph&) const = default;
};

/// A glyph at one size. Lengths are pixels.
struct GlyphRequest {
  Glyph glyph;
  float em = 0;
  /// How far its shape is grown on all sides.
  float outline = 0;
  /// How far right of the pixel grid its pen stands, from 0 to 1.
  float shift = 0;
};

/// White, with the coverage as its alpha.
struct GlyphPicture {
  Bitmap bitmap;
  /// Of its bottom left corner, from the pen.
  IVec2 offset{};
};

/// The typefaces of `assets/fonts.json`, each opened when it is first needed; one that cannot be opened
/// throws. Measures are in ems, and do not depend on the size. The engine owns it.
class Fonts {
 public:
  Fonts();
  ~Fonts();

  /// For a start-up that should fail at once, rather than at the first text.
  void OpenAll();

  /// From the fallback typeface when the main one lacks the character.
  Glyph Find(char32_t character, bool bold);
  float Advance(Glyph glyph);
  float Kerning(Glyph left, Glyph right);
  float capitalHeight();

  GlyphPicture Rasterise(const GlyphRequest& request);

 private:
  struct Library;
  struct Face;

  Face& Open(Typeface typeface);

  std::unique_ptr<Library> _library;
  std::array<std::unique_ptr<Face>, 3> _faces;
};

}  // namespace engine::ui

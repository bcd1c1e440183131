#pragma once

#include "content/runner/figure/colours.h"
#include "engine/render/builders/picture.h"

namespace content {

/// Paints the features that lie over the front of a head. Positions are about degrees from the middle of the
/// face.
class Face {
 public:
  /// How much of the head the picture covers: a whole number of its facets each way.
  static inline const engine::Vec2 kDegrees{360.f * 6 / 14, 100};
  static inline const engine::IVec2 kPixels{192, 126};

  explicit Face(engine::Picture& picture);

  Face& Fill(const engine::Shape& shape, engine::Color color, float blur = 0);
  /// The shape and its mirror image.
  Face& FillBoth(const engine::Shape& shape, engine::Color color, float blur = 0);

  /// What shows in the opening of a hood.
  Face& Oval(engine::Color color);
  Face& Eyes(engine::Color color = dye::kInk);
  /// With whites, to stand out from a mask.
  Face& WideEyes();
  Face& Lashes();
  Face& Shades(engine::Color frame);
  /// They frown when `slant` is positive.
  Face& Brows(float slant, engine::Color color = dye::kInk);
  Face& Cheeks(engine::Color color = dye::kCoral);
  Face& Smile();
  Face& Grin();
  Face& Smirk();
  /// A button nose over a cat's mouth.
  Face& Muzzle(engine::Color nose);
  Face& Moustache(engine::Color color);

 private:
  engine::Picture& _picture;
};

}  // namespace content

#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/gl/object.h"

namespace engine {

/// A picture that can be drawn, read and written. It is shared through `std::shared_ptr`, and goes to the
/// graphics card when it is first drawn and after each change. Main thread only, but for a recipe that paints
/// ahead.
class Texture {
 public:
  explicit Texture(Bitmap bitmap);
  /// `paint` runs when the pixels are first needed, which in a run without drawing is usually never.
  Texture(IVec2 size, std::function<Bitmap()> paint);
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  IVec2 size() const { return _size; }
  int width() const { return _size.x; }
  int height() const { return _size.y; }

  /// A painted picture keeps its pixels only until it is first drawn, and is painted again if they are read
  /// after, so the reference is good until then.
  virtual const Bitmap& bitmap() const;
  /// The texture takes the bitmap's size too.
  void SetBitmap(Bitmap bitmap);
  /// Writes `patch` with its bottom left corner at `origin`; cheaper than replacing a large texture.
  void Write(IVec2 origin, const Bitmap& patch);
  /// Takes every pixel from a picture of the same size, without first reading back what was drawn: the cheap
  /// way to show one picture after another. Throws `std::invalid_argument` for a picture of another size.
  void Replace(Bitmap picture);

  /// Binds it to a texture unit, where its colours are multiplied by their alpha. Only while drawing.
  virtual void Bind(int unit) const;
  /// Begins painting it from its recipe on one of the `Workers`, if the host draws and it has neither its
  /// pixels nor a copy on the card: whatever reads or draws it first waits for them. So the pictures that a
  /// frame makes or shows anew paint side by side.
  void PaintAhead() const;
  /// Paints it and sends it to the card now, if the host draws and that is still to do, so that the frame
  /// that first shows it has nothing more to pay. Set `repeats` and `mipmaps` first. Answers whether there
  /// was anything to do.
  bool Prepare() const;
  /// Lets the card's copy go, where the picture is painted from its recipe: it is painted and sent again, the
  /// same, when it is next drawn or prepared. For what is prepared ahead and then not shown for a long while.
  /// Answers whether there was a copy to let go.
  virtual bool LetGo() const;

  /// Lets go of the card's copy of each painted picture of some size that has not been drawn since `frame`,
  /// and keeps them in mind for `PrepareOneLetGo`. Small ones stay, as an effect's stencil does: they weigh
  /// little, and would be painted again in the frame that shows them. Answers whether any went.
  static bool LetGoOfThoseNotDrawnSince(std::uint64_t frame);
  /// Prepares one of those that went, that is still to send. Answers whether there was one.
  static bool PrepareOneLetGo();

  std::string name;
  // Both are read when the texture is first drawn.
  bool repeats = false;
  /// Keeps it smooth when drawn at under half its size, at a price for every pixel drawn.
  bool mipmaps = false;

 protected:
  IVec2 _size;
  mutable Bitmap _bitmap;
  mutable gl::Object _gpu;

  /// Whether it has no pixels yet but those that its recipe would paint.
  bool unpainted() const { return !_hasPixels && _paint; }

 private:
  void Upload(const Bitmap& bitmap) const;
  /// Waits for a worker that paints it, and forgets what it painted.
  void AbandonPainting() const;

  /// The frame in which it was last bound.
  mutable std::uint64_t _drawnIn = 0;
  /// Whether `_bitmap` holds the pixels; else `_paint` makes them.
  mutable bool _hasPixels = false;
  /// Whether the card holds its alpha alone, which a change of its pixels cannot be written into.
  mutable bool _alphaAlone = false;
  mutable std::function<Bitmap()> _paint;
  /// The pixels that a worker paints, until they are taken.
  mutable std::future<Bitmap> _painting;
};

}  // namespace engine

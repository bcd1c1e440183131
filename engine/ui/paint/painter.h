#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/object.h"
#include "engine/ui/widget.h"

namespace engine {
class Texture;
}

namespace engine::ui {

/// Gathers triangles, and draws as many at once as share a texture and a clip. Plain colour has a shader of
/// its own, since sampling is what a software renderer pays most for.
class Painter {
 public:
  /// In the space given to `Place`.
  struct Corner {
    Vec2 position;
    Color color;
    Vec2 uv{};
  };

  void Begin();
  void End();

  /// For what follows: where its space lies in the window, and how faded it is.
  void Place(const Placement& toWindow, float alpha);
  /// In window pixels.
  void Clip(const Rect& clip);
  /// Null for plain colour. It must live until `End`.
  void Use(const Texture* texture);

  void Triangle(const Corner& a, const Corner& b, const Corner& c);
  /// The corners go round.
  void Quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);

  float pixelsPerUnit() const;
  /// Neither turned nor mirrored, so that edges can lie on the pixel grid.
  bool upright() const;
  const Placement& toWindow() const { return _toWindow; }
  /// The nearest point on the pixel grid.
  Vec2 Snapped(Vec2 point) const { return _toWindow.Undo(glm::floor(_toWindow(point) + .501f)); }

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel premultiplied;
  };

  Vertex ToVertex(const Corner& corner) const;
  void BindBuffer();
  void Flush();

  std::vector<Vertex> _vertices;
  Placement _toWindow;
  float _alpha = 1;
  Rect _clip;
  const Texture* _texture = nullptr;
  gl::Object _buffer;
  gl::Object _vertexArray;
};

}  // namespace engine::ui

/*
 * Gathers triangles in one vertex list and draws it with a single call when the texture or the
 * clip changes, or at the end. Corners are moved to window pixels and faded as they are added, so
 * a new placement or alpha needs no flush. Begin comes first in a frame, as it resets the clip and
 * binds the window; without End the last batch would stay undrawn.
 */
#include "engine/ui/paint/painter.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/core/engine.h"
#include "engine/host/host.h"
#include "engine/render/gl/device.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine::ui {

void Painter::Begin() {
  const Vec2 window = CurrentHost().windowSize();
  _vertices.clear();
  _clip = {0, 0, window.x, window.y};
  // This may drop all glyph pages, so it comes before any quad of the new frame refers to one.
  PerEngine<GlyphAtlas>().Trim();
  gl::BindWindow();
}

void Painter::End() { Flush(); }

void Painter::Place(const Placement& toWindow, float alpha) {
  _toWindow = toWindow;
  _alpha = alpha;
}

void Painter::Clip(const Rect& clip) {
  // What is gathered so far belongs to the old clip, and must be drawn before that is replaced.
  if (clip != _clip) Flush();
  _clip = clip;
}

void Painter::Use(const Texture* texture) {
  if (texture != _texture) Flush();
  _texture = texture;
}

float Painter::pixelsPerUnit() const {
  // The longer axis decides, so that a space stretched by 2 and 1 counts as 2 and its glyphs have
  // enough pixels both ways.
  return std::max(glm::length(_toWindow.xAxis), glm::length(_toWindow.yAxis));
}

bool Painter::upright() const {
  return _toWindow.xAxis.y == 0 && _toWindow.yAxis.x == 0 && _toWindow.xAxis.x > 0 && _toWindow.yAxis.y > 0;
}

Painter::Vertex Painter::ToVertex(const Corner& corner) const {
  const float alpha = Clamp01(corner.color.a * _alpha);
  return {_toWindow(corner.position), corner.uv, Pixel::From(corner.color.Shaded(alpha).WithAlpha(alpha))};
}

void Painter::Triangle(const Corner& a, const Corner& b, const Corner& c) {
  _vertices.insert(_vertices.end(), {ToVertex(a), ToVertex(b), ToVertex(c)});
}

void Painter::Quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
  // The triangles are a-b-c and a-c-d, so two corners are used twice but converted once.
  const Vertex first = ToVertex(a), third = ToVertex(c);
  _vertices.insert(_vertices.end(), {first, ToVertex(b), third, first, third, ToVertex(d)});
}

void Painter::BindBuffer() {
  if (!_vertexArray) {
    _vertexArray = gl::Object(gl::Object::Kind::VertexArray);
    _buffer = gl::Object(gl::Object::Kind::Buffer);
  }
  glBindVertexArray(_vertexArray.name());
  glBindBuffer(GL_ARRAY_BUFFER, _buffer.name());
  glEnableVertexAttribArray(0);
  // One attribute of four floats takes in both position and uv, which must stay adjacent at the
  // start of Vertex.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, premultiplied)));
}

void Painter::Flush() {
  if (_vertices.empty()) return;
  const gl::Program& program = gl::ProgramNamed("widget", _texture ? "TEXTURED" : "");
  program.Use();
  program.Set("uWindow", Vec2(CurrentHost().windowSize()));
  if (_texture) program.Set("uTexture", *_texture);
  gl::SetBlend(Blend::Alpha);

  // Edges are rounded, not the size, so clips that touch still share an edge: 10.4 to 20.6 becomes
  // 10 to 21.
  const IVec2 min = glm::round(_clip.min()), max = glm::round(_clip.max());
  glEnable(GL_SCISSOR_TEST);
  glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
  BindBuffer();
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
  // Left on, the scissor would also cut later clears and draws.
  glDisable(GL_SCISSOR_TEST);
  _vertices.clear();
}

}  // namespace engine::ui

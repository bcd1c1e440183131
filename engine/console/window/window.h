#pragma once

#include <memory>

#include "engine/console/console.h"
#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/ui/paint/painter.h"

struct ImGuiContext;

namespace engine::console {

/// The console on screen, by Dear ImGui: a sheet over the lower part of the host's window. It works the same
/// whether frames are drawn or not. The console owns it.
class Window {
 public:
  explicit Window(const Console::Look& look);

  /// False once the host's window has been resized, which calls for a new one.
  bool fitsHostWindow() const;
  static bool Covers(Vec2 pointer);
  /// Whether a text field or a drop-down has the keys.
  bool editing() const { return _editing; }

  /// Reads the input and lays the nodes out. Returns what the user chose, if anything: it may change the
  /// nodes, and so cannot be done while they are walked.
  [[nodiscard]] Action RunFrame(Node& toolbar, View& view);
  void Draw();

 private:
  void LoadFont();
  void ApplyStyle() const;

  Console::Look _look;
  IVec2 _hostSize;
  /// Pixels for each unit of a 540 by 960 window.
  float _scale;
  std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> _context;
  std::unique_ptr<Texture> _letters;
  ui::Painter _painter;
  bool _editing = false;
};

}  // namespace engine::console

#pragma once

#include <imgui.h>

#include "engine/console/node.h"
#include "engine/core/event.h"

namespace engine::console {

inline ImVec4 ToImGui(Color color) { return {color.r, color.g, color.b, color.a}; }

/// Lays nodes out in the current ImGui window, for one frame. Private to the console's window.
class Rows {
 public:
  void ShowChildren(Node& parent);
  /// For buttons, which share one row equally.
  void ShowSideBySide(Node& parent);

  /// What the user asked for in this frame; empty when nothing.
  const Action& chosen() const { return _chosen; }
  bool editing() const { return _editing; }

 private:
  void Show(Node& node);
  void ShowCategory(Node& node);
  void ShowButton(Node& node);
  void ShowCheckbox(Node& node);
  void ShowInput(Node& node);
  void ShowDropDown(Node& node);

  Action _chosen;
  bool _editing = false;
};

}  // namespace engine::console

#pragma once

#include <string>

#include "content/ui/builders.h"

namespace content {

/// The page of a developer's scene: the ink backdrop, a title, and beneath it a column that centres the
/// cells and buttons it is given, in the order given.
struct DemoScreen {
  /// Narrow enough to leave the console's button at the left edge clear.
  static constexpr float kWidth = 372;
  /// What a cell leaves for its text.
  static constexpr float kInner = kWidth - 2 * theme::kMargin;

  DemoScreen(engine::SceneObject& root, std::string name, const std::string& title);

  /// A raised rounded cell, as wide as the column.
  Panel AddCell(std::string name, float height) const;
  /// Named by its caption.
  Button AddButton(const std::string& caption, Tone tone = Tone::Plain) const;

  Box screen;
  Text title;
  Box body;
};

/// A cell of lights, each beside its caption, one to a line.
struct StatusCell {
  StatusCell(const DemoScreen& demo, int lines);

  /// The next line. Its light is named by the caption, followed by "Light".
  engine::Ref<ui::Image> Add(const std::string& caption) const;

  Panel cell;
  Box lines;
};

}  // namespace content

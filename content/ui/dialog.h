#pragma once

#include "content/ui/panel.h"
#include "content/ui/text.h"

namespace content {

/// A backdrop, and a card with a title in the middle of it. The card is the screen's child "Card", which the
/// clips of `motion.h` move.
struct Dialog {
  static constexpr float kWidth = 460;
  /// What the title takes at the card's top.
  static constexpr float kHeaderHeight = 96;

  /// An empty key leaves the title blank, for a screen that writes its own.
  Dialog(engine::SceneObject& screen, const std::string& titleKey, float height);

  Panel backdrop;
  Box card;
  Text title;
};

}  // namespace content

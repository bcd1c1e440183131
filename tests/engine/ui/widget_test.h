#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/support/engine_test.h"

/// A canvas in a window of its design size, where a unit is a pixel.
class WidgetTest : public EngineTest {
 protected:
  WidgetTest() { canvas.Add<engine::ui::Canvas>(); }

  /// Measured from the parent's bottom left corner.
  static engine::SceneObject& NewWidget(engine::SceneObject& parent, std::string name, engine::Rect rect) {
    engine::SceneObject& object = parent.AddChild(std::move(name));
    engine::ui::Widget::Of(object).Pin(engine::ui::kBottomLeft, rect.min(), rect.size());
    return object;
  }

  static engine::ui::Image& NewImage(engine::SceneObject& parent, std::string name, engine::Rect rect,
                                     engine::Color color = engine::kWhite) {
    return NewWidget(parent, std::move(name), rect).Add<engine::ui::Image>(color);
  }

  engine::SceneObject& canvas = NewObject("Canvas");
};

#pragma once

#include "content/ui/theme.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace content {

struct ToneColors {
  engine::Color face;
  /// Clear for a flat button, which shrinks instead of sinking.
  engine::Color lip;
  engine::Color ink = engine::kWhite;
};

ToneColors ColorsOf(Tone tone);

/// Shows a button's state on its face, on real time.
class ButtonLook final : public engine::Behaviour {
 public:
  static constexpr float kLipHeight = 7;

  ButtonLook(Tone tone, engine::ui::Button& button, engine::ui::Image& face, engine::ui::Image& lip,
             engine::ui::CanvasGroup& content)
      : _tone(tone), _button(button), _face(face), _lip(lip), _content(content) {}

 private:
  void OnEnabled() override;
  void OnAfterFrame() override;
  void Show();

  Tone _tone;
  engine::Ref<engine::ui::Button> _button;
  engine::Ref<engine::ui::Image> _face, _lip;
  engine::Ref<engine::ui::CanvasGroup> _content;
  /// From 0 at rest to 1 when fully pressed.
  float _depth = 0;
};

}  // namespace content

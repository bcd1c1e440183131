/*
 * Turns a tone and a press into colours and movement. ColorsOf is the one table of tone colours,
 * and ButtonLook moves a depth between 0 and 1 after each frame, then redraws face, lip and
 * content from it. A tone with a clear lip counts as flat and follows its own path.
 */
#include "content/ui/button_look.h"

namespace content {
namespace {

using engine::Color;

constexpr ToneColors kDisabled{Color::Hex(0x8d91b3), Color::Hex(0x676b8f)};
constexpr float kDisabledContent = .7f;
constexpr float kTravelSeconds = .06f;
constexpr float kFlatShrink = .08f;
/// How much lighter the top of a face is.
constexpr float kSheen = .14f;

}  // namespace

ToneColors ColorsOf(Tone tone) {
  switch (tone) {
    case Tone::Go:
      return {theme::kGreen, Color::Hex(0x169c60)};
    case Tone::Coins:
      return {theme::kAmber, Color::Hex(0xd68400)};
    case Tone::Ad:
      return {theme::kViolet, Color::Hex(0x5f36cf)};
    case Tone::Danger:
      return {theme::kCoral, Color::Hex(0xc93652)};
    case Tone::Plain:
      return {theme::kRaised, theme::kSunk};
    case Tone::Light:
      return {engine::kWhite, theme::kMuted, theme::kInk};
    case Tone::Glass:
      return {theme::kGlass, engine::kClear};
    case Tone::Quiet:
      // Quiet shares the return below the switch.
      break;
  }
  return {engine::kClear, engine::kClear, Color::Hex(0xdfe2ff)};
}

void ButtonLook::OnEnabled() {
  // A button hidden in mid-press comes back at rest.
  _depth = 0;
  Show();
}

void ButtonLook::OnAfterFrame() {
  const float step = engine::Time::realDelta() / kTravelSeconds;
  // A frame of .02 seconds moves the depth by a third, so a full press takes three. Letting go
  // early turns back from the depth reached.
  _depth = engine::Clamp01(_depth + (_button->pressed() ? step : -step));
  Show();
}

void ButtonLook::Show() {
  const bool flat = ColorsOf(_tone).lip.a == 0;
  // A flat tone keeps its colours when disabled, since the grey pair would give it a lip; only its
  // faded content tells.
  const ToneColors colors = _button->interactable() || flat ? ColorsOf(_tone) : kDisabled;
  const Color lit = engine::Lerp(colors.face, engine::kWhite, flat ? 0 : kSheen * (1 - _depth));
  _face->SetColor(lit);
  _face->SetBottomColor(colors.face);
  _lip->SetColor(colors.lip);
  _content->SetAlpha(_button->interactable() ? 1 : kDisabledContent);
  if (flat) {
    _face->transform().SetLocalScale(engine::Vec3(1 - kFlatShrink * _depth));
  } else {
    // At full depth the face has moved by 2 - 7 = -5, which leaves 2 of the lip in sight.
    _face->transform().SetLocalPosition({0, (2 - kLipHeight) * _depth, 0});
  }
}

}  // namespace content

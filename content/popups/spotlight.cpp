/*
 * Builds a prize's backdrop by stacking a tinted glow, spinning rays and a smaller white glow,
 * then laying four twinkling stars on top, whose places follow the diameter while their sizes stay
 * fixed.
 */
#include "content/popups/spotlight.h"

#include "content/ui/motion.h"
#include "content/ui/panel.h"
#include "engine/render/builders/picture.h"

namespace content {
namespace {

using engine::Vec2;

struct Twinkle {
  /// In diameters, from the middle.
  Vec2 place;
  float size;
  float period;
};

std::shared_ptr<engine::Sprite> TwinklePicture() {
  return engine::PaintSprite("Twinkle", {64, 64}, [](engine::Picture& picture) {
    picture.Fill(engine::Shape::Circle({32, 32}, 12), engine::kWhite.WithAlpha(.4f), 20)
        .Fill(engine::Shape::Star({32, 32}, 4, 30, 7), engine::kWhite);
  });
}

}  // namespace

Box Spotlight(engine::SceneObject& parent, float diameter, engine::Color color) {
  const Box spotlight = Box(parent, "Spotlight").Sized(diameter, diameter);
  Icon(spotlight, Symbol::Glow, diameter, color);
  Spin(Icon(spotlight, Symbol::Rays, diameter, engine::Lerp(color, engine::kWhite, .35f).WithAlpha(.75f)));
  Icon(spotlight, Symbol::Glow, diameter * .55f, engine::kWhite.WithAlpha(.55f));

  // The periods differ, so that the stars do not pulse in step.
  for (const Twinkle& twinkle : {Twinkle{{-.27f, .14f}, 34, 1.7f},
                                 {{.25f, .17f}, 24, 1.3f},
                                 {{.3f, -.1f}, 36, 2.1f},
                                 {{-.22f, -.17f}, 22, 1.5f}}) {
    // For a diameter of 470 the first star is offset by -126.9 and 65.8.
    const Vec2 place = twinkle.place * diameter;
    const Panel star = SpriteImage(spotlight, "Twinkle", TwinklePicture(), Vec2(twinkle.size));
    star.At(ui::kCentre, place.x, place.y).image().SetColor(engine::Color::Hex(0xfff0a0));
    // The scale ends each round at the .2 it began with, so the loop has no visible jump.
    Play(star, engine::Clip("Twinkle")
                   .Scale("", {{0, .2f}, {twinkle.period / 2, 1.f}, {twinkle.period, .2f}})
                   .Looping());
  }
  return spotlight;
}

}  // namespace content

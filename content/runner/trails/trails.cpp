/*
 * Turns a trail's design into two things: an object for the hand, with a ribbon and perhaps
 * particles, and a still picture for the shop. Both call the same `pattern` and `motif`, so they
 * match without further work. `TrailTemplate` binds a copy of the design to `BuildTrail` for
 * later, while `TrailPicture` paints the ribbon as a comet and then the motifs over it. A null
 * `motif` skips the scattering in both.
 */
#include "content/runner/catalogue.h"
#include "content/runner/figure/colours.h"
#include "content/runner/motifs.h"
#include "content/runner/trails/trail_design.h"
#include "content/runner/wardrobe.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace content {
namespace {

using engine::Color;
using engine::Picture;
using engine::Shape;
using engine::Vec2;

void AddRibbon(const TrailDesign& design, engine::SceneObject& hand) {
  auto& ribbon = hand.Add<engine::TrailRenderer>();
  // Its age ends it in the shop, where only the hands move, and its length in the race.
  ribbon.seconds = .42f;
  ribbon.length = 3;
  ribbon.width = .21f;
  ribbon.endWidthFactor = .15f;
  // White leaves the texture's colours as they are; only the opacity changes, down to nothing at
  // the tip.
  ribbon.colors = {engine::kWhite, engine::kWhite.WithAlpha(.9f), engine::kWhite.WithAlpha(0)};
  ribbon.materials = {engine::Material::Unlit("Trail")};
  ribbon.material().SetTexture(
      "_MainTex", engine::PaintTexture(fmt::format("{}/ribbon", design.id), {256, 32}, [=](Picture& picture) {
        // An extent of 1 by 1 makes the picture's coordinates the very ones that `pattern`
        // expects.
        picture.SetExtent({1, 1}).Fill([&](Vec2 at) { return design.pattern(at); });
      }));
}

// The design must have a motif, which `BuildTrail` checks. The motif gives only the shape; the
// colours come from the settings.
void AddScatter(const TrailDesign& design, engine::SceneObject& hand) {
  auto& scatter = hand.Add<engine::ParticleSystem>(engine::ParticleSettings{.rate = 22,
                                                                            .playOnEnable = true,
                                                                            .speed = {.3f, .9f},
                                                                            .lifetime = {.25f, .4f},
                                                                            .size = {.17f, .26f},
                                                                            .endSizeFactor = .5f,
                                                                            .spin = 120,
                                                                            .colors = design.motifColors});
  scatter.material().SetTexture("_MainTex", motif::Stencil(fmt::format("{}/motif", design.id), design.motif));
}

void BuildTrail(const TrailDesign& design, engine::SceneObject& root) {
  root.transform().SetLocalPosition({0, -.04f, 0});
  AddRibbon(design, root);
  if (design.motif) AddScatter(design, root);
}

/// The ribbon as a comet: an arc that rises from the bottom left, and widens to a spark at the top right.
void PaintComet(const TrailDesign& design, Picture& picture) {
  const Vec2 centre(84, 6);
  constexpr float kRadius = 68, kHeadDegrees = 98, kArcDegrees = 78;
  // Measures how far round the arc a point lies: 0 at the head, at 98 degrees, and 1 at the tail,
  // at 176. Points off the ends fall outside that range, so callers clamp it.
  const auto along = [=](Vec2 point) {
    return (glm::degrees(std::atan2(point.y - centre.y, point.x - centre.x)) - kHeadDegrees) / kArcDegrees;
  };
  // 16 at the head, 12 halfway and 0 at the tail.
  const auto halfWidth = [](float t) { return 16 * (1 - t * t); };
  const auto spine = [=](float t) {
    const float angle = glm::radians(kHeadDegrees + kArcDegrees * t);
    return centre + kRadius * Vec2(std::cos(angle), std::sin(angle));
  };
  const auto colorAt = [&](Vec2 point) {
    // Stops short of 1 because the width there is 0 and the next line divides by it.
    const float t = std::clamp(along(point), 0.f, .99f);
    // Runs from -1 at the inner edge to 1 at the outer, which is then mapped to the pattern's 0 to
    // 1.
    const float across = (glm::distance(point, centre) - kRadius) / halfWidth(t);
    return design.pattern({t * .7f, engine::Clamp01(.5f + across / 2)});
  };

  // As a point goes round, the width changes under it: a third as fast as the point where the comet lies,
  // and faster only near the middle of its arc, far outside.
  const Shape comet(
      {0, 0, 100, 100},
      [=](Vec2 point) {
        // The result is negative inside the comet and positive outside. Clamping makes points
        // beyond the head measure from its end, which rounds it off.
        const float t = engine::Clamp01(along(point));
        return glm::distance(point, spine(t)) - halfWidth(t);
      },
      2);
  picture.Fill(comet, [&](Vec2 point) {
    // Two samples a pixel smooth the pattern's own edges.
    const Vec2 nudge(.2f, .1f);
    return (colorAt(point + nudge) + colorAt(point - nudge)) * .5f;
  });
  // Scaling about the middle keeps the spark centred there, so one move puts it on the spine, just
  // ahead of the head.
  const Shape spark = motif::Sparkle().Scaled(.42f, motif::kMiddle).Moved(spine(-.04f) - motif::kMiddle);
  picture.Fill(spark.Grown(2), dye::kInk.WithAlpha(.35f), 3).Fill(spark, dye::kSnow);
}

void PaintScatter(const TrailDesign& design, Picture& picture) {
  const std::pair<Vec2, float> places[] = {{{70, 33}, .36f}, {{16, 80}, .26f}, {{43, 14}, .21f}};
  std::size_t turn = 0;
  for (const auto& [centre, scale] : places) {
    // Colours are dealt in turn and start again when they run out: with two, the third motif takes
    // the first colour.
    const Color color = design.motifColors[turn++ % design.motifColors.size()];
    picture.Fill(design.motif().Scaled(scale, motif::kMiddle).Moved(centre - motif::kMiddle), color);
  }
}

}  // namespace

std::vector<std::string_view> TrailIds() { return IdsOf(TrailDesigns()); }

engine::Template TrailTemplate(std::string_view id) {
  // The lookup is done now, so an unknown id throws here and not when the object is built. The
  // bound copy outlives the temporary list.
  return {std::string(id), std::bind_front(BuildTrail, DesignOf(TrailDesigns(), id))};
}

std::shared_ptr<engine::Sprite> TrailPicture(std::string_view id) {
  return engine::PaintSprite(id, {160, 160}, [design = DesignOf(TrailDesigns(), id)](Picture& picture) {
    // The extent comes first, since both painters place things in the motifs' units.
    picture.SetExtent(motif::kExtent);
    PaintComet(design, picture);
    if (design.motif) PaintScatter(design, picture);
  });
}

}  // namespace content

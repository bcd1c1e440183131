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
  ribbon.seconds = .2f;
  ribbon.width = .15f;
  ribbon.endWidthFactor = .25f;
  ribbon.colors = {engine::kWhite, engine::kWhite.WithAlpha(.9f), engine::kWhite.WithAlpha(0)};
  ribbon.materials = {engine::Material::Unlit("Trail")};
  ribbon.material().SetTexture(
      "_MainTex", engine::PaintTexture(fmt::format("{}/ribbon", design.id), {256, 32}, [=](Picture& picture) {
        picture.SetExtent({1, 1}).Fill([&](Vec2 at) { return design.pattern(at); });
      }));
}

void AddScatter(const TrailDesign& design, engine::SceneObject& hand) {
  auto& scatter = hand.Add<engine::ParticleSystem>(engine::ParticleSettings{.rate = 16,
                                                                            .playOnEnable = true,
                                                                            .speed = {.3f, .9f},
                                                                            .lifetime = {.25f, .4f},
                                                                            .size = {.13f, .2f},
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

/// The ribbon as an S that widens toward the hand, at the top right.
void PaintSwoosh(const TrailDesign& design, Picture& picture) {
  constexpr int kSteps = 40;
  const auto spine = [](float along) {
    const float wave = 13 * std::sin(2 * engine::kPi * along);
    return engine::Lerp(Vec2(76, 76), Vec2(14, 14), along) + Vec2(-wave, wave) * .7f;
  };
  const auto halfWidth = [](float along) { return 14.5f * (1 - along * along) + .5f; };

  // For a point of the picture: how far along the ribbon it is, and how far from its spine, with a sign.
  const auto locate = [=](Vec2 point) {
    Vec2 best(0, 1e3f);
    for (int step = 0; step < kSteps; ++step) {
      const float start = static_cast<float>(step) / kSteps;
      const Vec2 from = spine(start);
      const Vec2 way = spine(start + 1.f / kSteps) - from;
      const float part = engine::Clamp01(glm::dot(point - from, way) / glm::dot(way, way));
      const Vec2 off = point - from - way * part;
      if (glm::length(off) >= std::abs(best.y)) continue;
      best = {start + part / kSteps, std::copysign(glm::length(off), way.y * off.x - way.x * off.y)};
    }
    return best;
  };
  const Shape swoosh({0, 0, 100, 100}, [=](Vec2 point) {
    const Vec2 place = locate(point);
    return std::abs(place.y) - halfWidth(place.x);
  });
  picture.Fill(swoosh, [&](Vec2 point) {
    const Vec2 place = locate(point);
    return design.pattern({place.x * .7f, engine::Clamp01(.5f + place.y / halfWidth(place.x) / 2)});
  });
  picture.Fill(Shape::Circle(spine(0), 16), dye::kSnow)
      .Fill(Shape::Circle(spine(0), 10), design.pattern({0, .1f}));
}

void PaintScatter(const TrailDesign& design, Picture& picture) {
  const std::pair<Vec2, float> places[] = {{{76, 32}, .34f}, {{20, 76}, .27f}, {{58, 11}, .19f}};
  std::size_t turn = 0;
  for (const auto& [centre, scale] : places) {
    const Color color = design.motifColors[turn++ % design.motifColors.size()];
    picture.Fill(design.motif().Scaled(scale, motif::kMiddle).Moved(centre - motif::kMiddle), color);
  }
}

}  // namespace

std::vector<std::string_view> TrailIds() { return IdsOf(TrailDesigns()); }

engine::Template TrailTemplate(std::string_view id) {
  return {std::string(id), std::bind_front(BuildTrail, DesignOf(TrailDesigns(), id))};
}

std::shared_ptr<engine::Sprite> TrailPicture(std::string_view id) {
  return engine::PaintSprite(id, {160, 160}, [design = DesignOf(TrailDesigns(), id)](Picture& picture) {
    picture.SetExtent(motif::kExtent);
    PaintSwoosh(design, picture);
    if (design.motif) PaintScatter(design, picture);
  });
}

}  // namespace content

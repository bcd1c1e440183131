/*
 * Builds the sun, fog, sky and towns, and hands them to the background controller that switches
 * between them. Each town adds a palette, a pale horizon, a front object and two animators to the
 * controller's lists. Changes are played by animators with an "Open" state and a "Close" trigger:
 * mist thickens over the course while sights and city sink. The controller is initialized last,
 * once its lists and references are filled.
 */
#include "content/scenery/scenery.h"

#include <fmt/format.h>

#include "content/scenery/parts/buildings.h"
#include "content/scenery/parts/distance.h"
#include "content/scenery/towns/towns.h"
#include "engine/animation/animator.h"
#include "engine/render/fog.h"
#include "engine/render/sky.h"
#include "engine/storage/data_value.h"

namespace content {
namespace {

using engine::Animator;
using engine::AnimatorGraph;
using engine::Clip;
using engine::DataValue;
using engine::Ease;
using engine::SceneObject;
using engine::Vec3;

/// The controller swaps the sceneries half a second into a change.
constexpr float kClosingSeconds = 0.45f;
constexpr float kOpeningSeconds = 0.75f;
/// From behind the runners' left shoulder, so that their shadows lie in view.
const Vec3 kSunAngles{52, 48, 0};

/// How close the fog has drawn in: at 1, little but the runners is left in sight.
class Mist final : public engine::Component {
 public:
  float thickness() const { return _thickness; }
  void SetThickness(float thickness) {
    // The start and end move from the clear range to the thick one by powers of their ratio. Half
    // way they are about 16.7 and 94, not the 23.5 and 268.5 of an even blend. The new thickness
    // is stored within the same expression.
    const engine::Vec2 clear{40, 520}, thick{7, 17};
    // By ratio, which the eye takes for an even pace.
    const engine::Vec2 range = clear * glm::pow(thick / clear, engine::Vec2(_thickness = thickness));
    // The fog is shared by the whole scene, so the mists of both courses write to the same range
    // and the latest one counts.
    engine::Fog::Current().start = range.x;
    engine::Fog::Current().end = range.y;
  }

 private:
  float _thickness = 0;
};

/// Gives the sun a town's colours while that town is shown.
class TownLight final : public engine::Component {
 public:
  TownLight(engine::Light& sun, engine::Light::Colors colors) : _sun(sun), _colors(colors) {}

 private:
  void OnEnabled() override { _sun->colors = _colors; }

  engine::Ref<engine::Light> _sun;
  engine::Light::Colors _colors;
};

// The mist starts out clear. "Open" then runs the thickness from 1 down to 0, and "Close" brings
// it back to 1 in less time.
Animator& AddMist(SceneObject& course) {
  constexpr auto kThickness = engine::PropertyOf<&Mist::thickness, &Mist::SetThickness>();
  course.Add<Mist>().SetThickness(0);
  return course.Add<Animator>(
      AnimatorGraph()
          .State(Clip("Open").Animate("", kThickness, {{0, 1}, {kOpeningSeconds, 0}}))
          .Triggered(Clip("Close").Animate("", kThickness, {{0, 0}, {kClosingSeconds, 1}})));
}

/// Has the object rise from `depth` below when it is shown, and sink there again on "Close".
Animator& AddRising(SceneObject& object, float depth) {
  // The clips move the object itself around its parent's origin, so it should be a child that
  // nothing else places.
  const Vec3 sunk(0, -depth, 0);
  return object.Add<Animator>(
      AnimatorGraph()
          .State(Clip("Open").Move("", {{0, sunk}, {kOpeningSeconds, Vec3(0), Ease::Out}}))
          .Triggered(Clip("Close").Move("", {{0, Vec3(0)}, {kClosingSeconds, sunk, Ease::In}})));
}

game::ColorPalette ReadPalette(const DataValue& entry, const Town& town) {
  entry.AllowOnly(
      {"town", "skyTop", "skyBottom", "fog", "verticalFog", "buildings", "skyIntensity", "skyExponent"});
  // Palettes are matched to towns by position, so the name is checked to catch a table in another
  // order.
  if (entry["town"].AsText() != town.name) entry["town"].Refuse(fmt::format("must be \"{}\"", town.name));
  const game::ColorPalette defaults;
  return {.TownName = std::string(town.name),
          .VerticalFogColor = entry["verticalFog"].AsColor(),
          .FogColor = entry["fog"].AsColor(),
          .SkyboxTopColor = entry["skyTop"].AsColor(),
          .SkyboxBotColor = entry["skyBottom"].AsColor(),
          .BuildingColor = entry["buildings"].AsColor(),
          .SkyboxIntensity = entry["skyIntensity"].AsFloat(defaults.SkyboxIntensity),
          .SkyboxExponent = entry["skyExponent"].AsFloat(defaults.SkyboxExponent)};
}

// The controller's five lists are filled in step, so one index means the same town in each of
// them. Adding to one list without the others would mix up towns.
void AddTown(const SceneryParts& parts, CourseLevel& level, const Town& town,
             const game::ColorPalette& palette) {
  constexpr float kSightsDepth = 330;
  game::BackgroundController& controller = parts.background;
  controller._colorPalettes.push_back(palette);

  // The controller hides this one without ceremony, so it holds only what is palest.
  SceneObject& back = controller.object().AddChild(fmt::format("{} horizon", town.name));
  back.SetActive(false);
  AddFarSkyline(back, engine::Lerp(palette.FogColor, palette.BuildingColor, 0.3f), town.skylineHeight);
  controller._backgroundGameObjects.emplace_back(back);

  SceneObject& front = controller.object().AddChild(std::string(town.name));
  // The object is switched off before its light is added, since the sun should take a town's
  // colours only when that town is shown.
  front.SetActive(false);
  front.Add<TownLight>(parts.sun, town.light);
  controller._frontBGGameObjects.emplace_back(front);

  SceneObject& sights = front.AddChild("Sights");
  town.addSights(sights);
  controller._bgAnimators.emplace_back(AddRising(sights, kSightsDepth));

  SceneObject& city = front.AddChild("City");
  city.Add<City>(town.towers, level);
  // The city sinks by 58, the depth of the fog floor. City::Submit adds this object's height to
  // the course level, so the rise works while the level moves.
  controller._bgFrontAnimators.emplace_back(AddRising(city, -City::kFogFloor));
}

void AddTowns(const SceneryParts& parts, CourseLevel& level) {
  // The order here must be that of the entries in palettes.json, and both must have the same
  // length.
  const std::array towns{ClassicTown(), NewYork(), Paris(), Tokyo(), Rio()};
  const DataValue table = DataValue::Load("palettes.json");
  const auto entries = table.Items();
  if (entries.size() != towns.size()) table.Refuse(fmt::format("must hold {} palettes", towns.size()));
  for (std::size_t i = 0; i < towns.size(); ++i)
    AddTown(parts, level, towns[i], ReadPalette(entries[i], towns[i]));
}

}  // namespace

SceneryParts BuildScenery(SceneObject& root, SceneObject& classicCourse, SceneObject& dailyCourse) {
  SceneObject& scenery = root.AddChild("Scenery");
  const SceneryParts parts{scenery.AddChild("Sun").Add<engine::Light>(),
                           scenery.Add<game::BackgroundController>()};
  parts.sun.transform().SetLocalRotation(engine::FromEuler(kSunAngles));

  auto& level = scenery.AddChild("Course level").Add<CourseLevel>();
  // The fog sea is a child of the course level, so it climbs and falls with the city and its
  // surface keeps to the towers' feet.
  auto& fogSea = level.object().AddChild("Fog sea", {0, City::kFogFloor, 0}).Add<engine::HeightFog>();
  fogSea.depth = -City::kFogFloor - 3;
  engine::Fog::Current().enabled = true;
  AddTowns(parts, level);

  game::BackgroundController& controller = parts.background;
  controller._verticalFogRenderer = fogSea;
  controller._skyboxMaterial = scenery.Add<engine::Sky>().materials.front();
  controller._skyboxMaterial->SetFloat("_Vividness", 2.2f);
  controller._buildingMaterial = BuildingMaterial();
  controller._transitionSpeed = 5;
  controller._normalParent = classicCourse;
  controller._dailyParent = dailyCourse;
  controller._normalAnimator = AddMist(classicCourse);
  // The normal course is in view from the start, so its mist stays at the clear setting and does
  // not play "Open".
  controller._normalAnimator->SetEnabled(false);
  dailyCourse.SetActive(false);
  controller._dailyAnimator = AddMist(dailyCourse);
  controller.Init();
  return parts;
}

}  // namespace content

/*
 * Builds three workshops for trying the level generator: staged, endless and debug. BuildWorkshop
 * loads the generator table, gives the generator its chooser, picker and spawner, and adds the
 * controller, camera, scenery and shared buttons. The scene's builder then supplies the heading
 * text and its own option buttons, if it has them. From there Clear and Generate act through the
 * controller, while the Surveyor reads the generator's current patterns on every frame to fly the
 * camera and name them.
 */
#include "content/scenes/level_scenes.h"

#include <fmt/format.h>

#include "content/scenery/scenery.h"
#include "content/tools/generator_table.h"
#include "content/ui/builders.h"
#include "engine/render/camera.h"
#include "game/tools/level_generator/classic_spawner.h"
#include "game/tools/level_generator/level_controllers.h"

namespace content {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;
using LevelGenerator::LevelGeneratorBehaviour;

// The camera's place when nothing is flown: 15 up and 16 behind the origin. Pitched down by 22
// degrees, its view meets height 0 about 37 units ahead.
const Vec3 kEye{0, 15, -16};
constexpr float kPitch = 22;

/// Flies the camera from the start of the level to its end, over and over, and captions what there is.
class Surveyor final : public engine::Behaviour {
 public:
  // Set by the scene.
  Ref<LevelGeneratorBehaviour> generator;
  Ref<ui::Label> heading, patterns;
  // Asked again on each frame, so the heading follows the option buttons. The scene must set it
  // before the first frame.
  std::function<std::string()> headingText;

 private:
  void OnFrame() override {
    constexpr float kSpeed = 22;
    constexpr float kClearOfEnd = 20;
    std::string names;
    float length = 0;
    for (const auto& pattern : generator->GetSpawner()->GetCurrentPatterns()) {
      names += (names.empty() ? "" : ", ") + pattern->object().name();
      // The last pattern's end gives the length, which relies on the list running from start to
      // finish.
      length = pattern->EndPoint()->transform().position().z;
    }
    _flown += kSpeed * engine::Time::delta();
    // With a length of 100 the flight starts over past 80, after some 3.6 seconds. With no
    // patterns the limit is -20, so the camera is held at the start.
    if (_flown > length - kClearOfEnd) _flown = 0;
    transform().SetLocalPosition(kEye + engine::kForward * _flown);
    heading->SetText(headingText());
    patterns->SetText(names);
  }

  float _flown = 0;
};

template <class Controller>
struct Workshop {
  Controller& controller;
  Surveyor& surveyor;
  /// For the scene's own buttons.
  Box options;
};

Button SmallButton(SceneObject& row, const std::string& caption, Tone tone = Tone::Plain) {
  const Button button = Button::Blank(row, caption, tone).Sized(220, 66);
  button.AddText("Caption", caption, theme::kBody);
  return button;
}

// The pointer to member picks the chooser from the table and lets the Chooser type be deduced;
// callers name just the Controller.
template <class Controller, class Chooser>
Workshop<Controller> BuildWorkshop(SceneObject& root, Chooser GeneratorTable::* chooser) {
  const GeneratorTable table = GeneratorTable::Load();
  auto& generator = root.AddChild("Level").Add<LevelGeneratorBehaviour>();
  // The chooser and picker are copied out, as the table ends with this function.
  generator.PatternChooser = std::make_shared<Chooser>(table.*chooser);
  generator.PatternPicker = std::make_shared<LevelGenerator::DeckPicker>(table.picker);
  generator.PatternSpawner = std::make_shared<LevelGenerator::ClassicSpawner>();
  auto& controller = root.AddChild("Controller").Add<Controller>();
  controller.generator = generator;
  controller.beginTransform = root.AddChild("Begin");

  SceneObject& eye = root.AddChild("Main Camera", kEye);
  eye.transform().SetLocalRotation(engine::AngleAxis(kPitch, engine::kRight));
  eye.Add<engine::Camera>();
  BuildScenery(root, generator.object(), root.AddChild("No daily course"));

  const Box screen = Screen(root, "Workshop", Order::Race);
  const Text heading = Text::Literal(screen, "Heading", "", theme::kTitle).Embossed().At(ui::kTop, 0, -40);
  auto& surveyor = eye.Add<Surveyor>();
  surveyor.generator = generator;
  surveyor.heading = heading.label();
  surveyor.patterns =
      Text::Literal(screen, "Patterns", "").Outlined().Wrapped().Sized(490, 100).Below(heading, 0).label();

  const Box actions = Row(screen, "Actions").Sized(500, 70).At(ui::kBottom, 0, theme::kMargin);
  SmallButton(actions, "Clear", Tone::Danger).OnClick(controller, &Controller::DespawnAll);
  SmallButton(actions, "Generate", Tone::Go).OnClick(controller, &Controller::GenerateLevel);
  return {controller, surveyor, Row(screen, "Options").Sized(500, 70).Above(actions)};
}

void BuildStageLevel(SceneObject& root) {
  const auto workshop = BuildWorkshop<game::StageLevelController>(root, &GeneratorTable::stages);
  // The buttons and the heading outlive workshop, a local, so they capture a Ref to the component.
  const Ref stage(workshop.controller);
  workshop.surveyor.headingText = [stage] { return fmt::format("LEVEL {}", stage->LevelToSpawn); };
  // Stops at 0: Previous at level 0 gives max(-1, 0) = 0. The step changes the number, and
  // Generate builds the level.
  const auto stepBy = [stage](int step) {
    return [stage, step] { stage->LevelToSpawn = std::max(stage->LevelToSpawn + step, 0); };
  };
  SmallButton(workshop.options, "Previous").OnClick(stepBy(-1));
  SmallButton(workshop.options, "Next").OnClick(stepBy(1));
}

void BuildInfiniteLevel(SceneObject& root) {
  const auto workshop = BuildWorkshop<game::InfiniteLevelController>(root, &GeneratorTable::endless);
  workshop.surveyor.headingText = [endless = Ref(workshop.controller)] {
    return fmt::format("SCORE {}", endless->ScoreToSpawn);
  };
}

void BuildDebugLevel(SceneObject& root) {
  using LevelGenerator::DebugChooser;
  using enum DebugChooser::DEBUG_MODE;
  const auto workshop = BuildWorkshop<game::DebugLevelController>(root, &GeneratorTable::debug);
  // The auto& return matters: with a plain auto, the switch below would not reach the chooser's
  // own DebugMode.
  const auto mode = [generator = workshop.controller.generator]() -> auto& {
    return generator->GetChooser<DebugChooser>()->DebugMode;
  };
  workshop.surveyor.headingText = [mode] { return mode() == PATTERN ? "ONE PATTERN" : "LOOPED LEVEL"; };
  SmallButton(workshop.options, "Switch mode").OnClick([mode] {
    mode() = mode() == PATTERN ? LEVEL : PATTERN;
  });
}

}  // namespace

engine::Template StageLevelScene() { return {"StageLevel", BuildStageLevel}; }
engine::Template InfiniteLevelScene() { return {"InfiniteLevel", BuildInfiniteLevel}; }
engine::Template DebugLevelScene() { return {"DebugLevel", BuildDebugLevel}; }

}  // namespace content

/*
 * Sets up the developer console and the warning about the staging backend. The console hangs under
 * the root that is kept between scenes, with its gate outside the hidden screen, and the gate's
 * event switches the screen, the log button and the frame rate on or off together. The warning is
 * only registered as a template, for EnvironmentChecker to find under its resource path.
 */
#include "content/tools/developer_tools.h"

#include "content/ui/builders.h"
#include "engine/console/console.h"
#include "engine/console/frame_rate_counter.h"
#include "engine/core/resources.h"
#include "engine/scene/scenes.h"
#include "game/tools/console/console_commands.h"
#include "game/tools/console/console_displayer.h"
#include "game/tools/console/environment_checker.h"

namespace content {
namespace {

using engine::Clip;
using engine::SceneObject;
using game::ConsoleDisplayer;
using game::EnvironmentCheckerBehaviour;

void BuildConsole(SceneObject& root) {
  auto& gate = root.Add<ConsoleDisplayer>();
  // Only the screen is hidden. The gate stays active on the root, so it can still raise the event
  // that shows the screen.
  const Box screen = Screen(root, "Console", Order::Tools).Hidden();
  auto& console = screen.Add<engine::console::Console>();
  console.setUp = game::SetUpConsole;
  console.look = {.background = theme::kInk,
                  .field = theme::kSunk.Shaded(.45f),
                  .heading = theme::kSunk,
                  .button = theme::kRaised,
                  .accent = theme::kYellow,
                  .muted = theme::kMuted};

  // At the edge, between the top corner's button and the highest dialog, so that it covers no control; and
  // high enough for the open console to leave both in sight.
  const Button log = Button::Blank(screen, game::InGameConsoleAutoSetup::kLogButton, Tone::Glass)
                         .Sized(theme::kToolsEdge - 12, 36)
                         .At(ui::kTopLeft, 6, -90)
                         .OnClick(gate, &ConsoleDisplayer::OpenConsole);
  log.AddText("Caption", "LOG", theme::kSmall);
  // It takes the log button's width. The button starts at 6 and is kToolsEdge - 12 wide, so it
  // ends 6 short of that edge.
  const Text rate = Text::Literal(screen, "Frame Rate", "", theme::kSmall)
                        .Outlined()
                        .Sized(theme::kToolsEdge - 12, 24)
                        .Below(log, 4);
  rate.Add<engine::console::FrameRateCounter>().label = rate.label();

  // The event's flag goes straight to SetActive. The button and the rate need their own listeners,
  // as showing the screen does not reactivate a child that was itself switched off.
  gate.OnActivateConsoleEvent.Add(screen.object(), &SceneObject::SetActive);
  gate.OnActivateConsoleEvent.Add(log.object(), &SceneObject::SetActive);
  gate.OnActivateConsoleEvent.Add(rate.object(), &SceneObject::SetActive);
}

void BuildEnvironmentWarning(SceneObject& root) {
  const Box screen = MakeScreen(root, Order::Tools);
  auto& warning = screen.Add<EnvironmentCheckerBehaviour>();
  Button::Blank(screen, "StageWarning", Tone::Danger)
      .Sized(420, 70)
      .At(ui::kTop, 0, -100)
      .OnClick(warning, &EnvironmentCheckerBehaviour::OnClose)
      .AddText("Caption", "STAGING BACKEND", theme::kBody);

  constexpr float kSeconds = .25f;
  // The graph rests in Hidden at scale zero, so the warning is not seen until Show is triggered.
  // Triggers go by their clips' names, so renaming a clip also changes what the code that fires it
  // must ask for.
  const auto graph = engine::AnimatorGraph()
                         .State(Clip("Hidden").Scale("StageWarning", {{0, 0.f}}))
                         .Triggered(Clip("Show").Scale("StageWarning", PopKeys(0)))
                         .Triggered(Clip("Close").Scale("StageWarning", {{0, 1.f}, {kSeconds, 0.f}}));
  warning.animator = screen.Add<engine::Animator>(graph, engine::TimeBase::Real);
}

}  // namespace

void SetUpDeveloperTools() {
  engine::Scenes::KeptRoot().Instantiate({"Developer tools", BuildConsole});
  game::InGameConsoleAutoSetup::SetupIfNeeded();

  // The template must be registered before CheckEnv runs, or the check would find nothing under
  // the path. It is made only when asked for.
  engine::Resources::Register<engine::Template>(game::EnvironmentChecker::kResourcePath, [] {
    return std::make_shared<engine::Template>(
        engine::Template{"EnvironmentCheckHolder", BuildEnvironmentWarning});
  });
  game::EnvironmentChecker::CheckEnv();
}

}  // namespace content

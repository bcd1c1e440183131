/*
 * Builds the window, then the engine on it, sets up the game, and runs it from the chosen scene
 * until it ends, turning failures into an exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/application.h"
#include "app/command_line.h"
#include "content/screens/logos.h"
#include "desktop/desktop_notifier.h"
#include "desktop/native/notification_schedule.h"
#include "desktop/window_host.h"
#include "engine/core/engine.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/ui/text/fonts.h"

int main(int argc, char** argv) {
  try {
    desktop::WindowHost host(app::Identity(), content::WindowIcon());
    engine::Engine engine(host);
    // The inner block sits inside the engine's lifetime because its handler has to ask
    // `engine.aborted()`; the outer handler runs after both engine and window are gone.
    try {
      engine::PerEngine<engine::ui::Fonts>().OpenAll();
      app::SetUp();
      desktop::NotificationSchedule::OnDue().Add(desktop::ShowDesktopNotification);
      // `FirstScene` looks names up among those that `SetUp` registered, so it can't move above
      // it.
      engine::Scenes::Load(app::FirstScene(std::vector<std::string_view>(argv + 1, argv + argc)));
      engine.Run();
    } catch (const engine::AssetError&) {
      // A fault that ended the run has been told already, and this is the same one met again.
      if (!engine.aborted()) throw;
    }
    return engine.aborted() ? EXIT_FAILURE : EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "frelto: %s\n", error.what());
    return EXIT_FAILURE;
  }
}

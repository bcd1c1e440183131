/*
 * Starts the clock on waking and, when told to, loads the scene after the active one. The flag is
 * set before loading begins, so repeated calls do nothing.
 */
#include "game/flow/boot/velkor_splashscreen.h"

#include "engine/scene/scenes.h"
#include "game/daily/clock.h"

namespace Velkor::Orvan::SplashScreen {

void VelkorSplashscreen::OnWake() { game::Clock::Init(); }

void VelkorSplashscreen::SkipScene() {
  if (!std::exchange(_leaving, true)) engine::Scenes::LoadAsync(engine::Scenes::activeIndex() + 1);
}

}  // namespace Velkor::Orvan::SplashScreen

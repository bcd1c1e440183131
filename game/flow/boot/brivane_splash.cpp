/*
 * Starts the clock on waking, then loads the scene with index 1 after a delay counted from the
 * first frame.
 */
#include "game/flow/boot/brivane_splash.h"

#include "engine/scene/scenes.h"
#include "game/daily/clock.h"

namespace game {

void BrivaneSplash::OnWake() { Clock::Init(); }

void BrivaneSplash::OnFirstFrame() {
  CallAfter(kSeconds, engine::Callback(this, &BrivaneSplash::ShowNextScene));
}

void BrivaneSplash::ShowNextScene() { engine::Scenes::Load(1); }

}  // namespace game

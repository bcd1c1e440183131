/*
 * Shows the console to staff and hides its on-screen parts from others. OnUserLoggedIn stores the
 * user's id and enables the displayer by it, and OpenConsole checks the stored id again.
 */
#include "game/tools/console/console_displayer.h"

#include "engine/console/console.h"
#include "engine/console/frame_rate_counter.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/tasks/sequence.h"
#include "sdk/core/account/velkorer_checker.h"

namespace game {

using engine::Scenes;
using Velkor::Services::ExternalServices::VelkorerChecker::IsVelkorer;

bool ConsoleDisplayer::IsUserAllowed(const std::string& userId) const { return IsVelkorer(userId); }

void ConsoleDisplayer::OnUserLoggedIn(const std::string& userId) {
  _userId = userId;
  Enable(IsUserAllowed(userId));
}

void ConsoleDisplayer::OpenConsole() const {
  if (!IsUserAllowed(_userId)) return engine::Log::Warning("The console is for staff devices");
  // The console may be inactive until it is opened, so the search has to include inactive objects.
  if (auto* console = Scenes::Find<engine::console::Console>(engine::Inactive::Include)) console->Open();
}

void InGameConsoleAutoSetup::SetupIfNeeded() {
  if (!IsVelkorer("")) HideAllConsoleRelatedStuff();
}

void InGameConsoleAutoSetup::HideAllConsoleRelatedStuff() {
  // The look-up happens when the delay ends, so objects created in the meantime are found too, and
  // one that is absent is skipped.
  const auto hide = [] {
    if (engine::SceneObject* button = Scenes::FindObject(kLogButton)) button->SetActive(false);
    if (auto* counter = Scenes::Find<engine::console::FrameRateCounter>()) counter->object().SetActive(false);
  };
  Velkor::Sequence::Create().AddFrameDelay(1).AddAction(hide).Run();
}

}  // namespace game

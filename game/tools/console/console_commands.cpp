/*
 * Fills the developer console with its commands and implements those that add coins, restart the
 * scene and hide the console. SetUpConsole hands each command over to the console. The restart and
 * part of the hiding are only scheduled by Execute and happen frames later.
 */
#include "game/tools/console/console_commands.h"

#include "engine/console/console.h"
#include "engine/core/time.h"
#include "engine/reflection/description.h"
#include "engine/scene/scenes.h"
#include "foundation/tasks/sequence.h"
#include "foundation/util/inspector/velkor_search_game_object_command.h"
#include "game/flow/coins_controller.h"
#include "game/tools/console/console_displayer.h"
#include "game/tools/console/inspected_types.h"
#include "game/tools/console/shop_console_commands.h"

namespace game {

using engine::Scenes;
using engine::Time;

void SetUpConsole(engine::console::Console& console) {
  console.AddCommand(std::make_unique<CoinsConsoleCommand>());
  console.AddCommand(std::make_unique<ShopSetItemConsoleCommand>());
  console.AddCommand(std::make_unique<ShopUnlockAllItemsConsoleCommand>());
  console.AddCommand(std::make_unique<ShopLockAllItemsConsoleCommand>());
  console.AddCommand(std::make_unique<Velkor::Tools::Inspector::VelkorSearchGameObjectCommand>());
  console.AddCommand(std::make_unique<EraseDataConsoleCommand>());
  console.AddCommand(std::make_unique<HideConsoleConsoleCommand>());
  DescribeInspectedTypes();
}

CoinsConsoleCommand::CoinsConsoleCommand() : Command("Coins/Get Coins") {
  // Describes the amount by name, so that it can be reached through reflection as well as from
  // code.
  engine::reflection::Describe<CoinsConsoleCommand>(
      [](auto& type) { type.Field("coinsToAdd", &CoinsConsoleCommand::coinsToAdd); });
}

void CoinsConsoleCommand::Execute() {
  if (CoinsController* wallet = CoinsController::Instance()) wallet->AddCoins(coinsToAdd);
}

void EraseDataConsoleCommand::RestartApp() {
  // Captures nothing, so it doesn't depend on the command still existing when it runs. The scene's
  // name is read at that moment too, so the scene active after the delay is the one loaded.
  const auto reload = [] {
    // A finish leaves both near zero, and they are the engine's, not the scene's.
    Time::SetScale(1);
    Time::SetStep(Time::kDefaultStep);
    Scenes::Load(Scenes::ActiveRoot().name());
  };
  Velkor::Sequence::Create().AddFrameDelay(2).AddAction(reload).Run();
}

// Displayers are disabled at once, but the log button and frame rate counter go a frame later.
void HideConsoleConsoleCommand::Execute() {
  for (const auto& displayer : Scenes::FindAll<ConsoleDisplayer>()) displayer->Enable(false);
  InGameConsoleAutoSetup::HideAllConsoleRelatedStuff();
}

}  // namespace game

#pragma once

#include "engine/console/command.h"

namespace game {

/// Adds the console's commands, and describes the game's classes to its inspector.
void SetUpConsole(engine::console::Console& console);

class CoinsConsoleCommand final : public engine::console::Command {
 public:
  CoinsConsoleCommand();
  /// Does nothing in a scene without a wallet.
  void Execute() override;

  /// A negative amount may take the balance below zero.
  int coinsToAdd = 0;
};

/// Starts the scene again. Whatever its path says, the save is left as it is.
class EraseDataConsoleCommand final : public engine::console::Command {
 public:
  EraseDataConsoleCommand() : Command("Data/Reset Data") {}
  void Execute() override { RestartApp(); }

  /// Two frames from now, at the normal pace of time.
  static void RestartApp();
};

/// Leaves the screen as a player sees it.
class HideConsoleConsoleCommand final : public engine::console::Command {
 public:
  HideConsoleConsoleCommand() : Command("Console/Hide Console") {}
  void Execute() override;
};

}  // namespace game

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/console/command.h"
#include "engine/console/view.h"
#include "engine/scene/component.h"

namespace engine::console {

class LogView;
class Window;

/// The developers' console: the log, the commands, and a stack of views in a window over the game. It does
/// nothing until its object is first active, and has no window until it is first opened. Who may open it is
/// for the application to decide.
class Console final : public Component {
 public:
  struct Look {
    Color background = Color::Hex(0x181818), field = Color::Hex(0x282828), heading = Color::Hex(0x383838);
    Color button = Color::Hex(0x505050), accent = Color::Hex(0x60b0ff), muted = Color::Hex(0xb0b0b0);
  };

  Console();
  ~Console() override;

  // Set by the scene.
  Look look;
  /// Runs on waking, to add the commands.
  std::function<void(Console&)> setUp;

  void AddCommand(std::unique_ptr<Command> command);
  const std::vector<std::unique_ptr<Command>>& commands() const { return _commands; }
  void Run(Command& command);

  /// On the view that it was left at. It activates its object, and deactivating that closes it.
  void Open();
  void Close() { _open = false; }
  bool isOpen() const { return _open; }

  void Push(std::shared_ptr<View> view);
  /// Goes back to the view below, and closes the console from the lowest.
  void Back();
  View& view() const { return *_stack.back(); }
  /// The buttons above every view.
  Node& toolbar() { return _toolbar; }

 private:
  void OnWake() override;
  void OnDisabled() override { Close(); }

  void ShowOnly(std::shared_ptr<View> view);
  void Intercept();
  void Draw();

  std::vector<std::unique_ptr<Command>> _commands;
  std::vector<std::shared_ptr<View>> _stack;
  std::shared_ptr<LogView> _log;
  Node _toolbar;
  std::unique_ptr<Window> _window;
  bool _open = false;
  bool _pointerTaken = false;
  bool _escapeTaken = false;
};

}  // namespace engine::console

#pragma once

#include "engine/console/command.h"
#include "engine/console/view.h"

namespace engine::console {

/// The console's commands, grouped by their paths. One with variables opens its page; any other runs at once.
class CommandListView final : public View {
 public:
  std::string title() const override { return "Commands"; }

 private:
  void OnShown() override;
  void Choose(Command& command);
};

/// A command's variables, and the button that runs it.
class CommandView final : public View {
 public:
  explicit CommandView(Command& command) : _command(command) {}

  std::string title() const override { return _command.path(); }

 private:
  void OnShown() override;

  Command& _command;
};

}  // namespace engine::console

#pragma once

#include <string>

namespace engine::console {

class Console;

/// Something to do from the console, which owns it and lists it under its path, "Group/Name". Its variables
/// are the public fields that its class describes to the reflection registry.
class Command {
 public:
  explicit Command(std::string path) : _path(std::move(path)) {}
  virtual ~Command() = default;

  const std::string& path() const { return _path; }

  /// Once, when the console takes the command.
  virtual void InitDefaultVariables() {}
  /// Whenever the variables are about to be shown.
  virtual void OnVariablesLoaded() {}
  virtual void Execute() = 0;
  /// After the user has changed one.
  virtual void OnValueChanged(const std::string& /*variable*/) {}

 protected:
  Console& console() const { return *_console; }
  /// For `Execute`. Without it the console closes, to show what the command did.
  void KeepConsoleOpen() { _closesConsole = false; }

 private:
  friend class Console;

  std::string _path;
  Console* _console = nullptr;
  bool _closesConsole = true;
};

}  // namespace engine::console

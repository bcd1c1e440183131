/*
 * Runs the console's stack of views and its window over the game. Waking fills the toolbar and the
 * stack and hooks two phases: `Intercept` feeds input to the top view and runs what the user
 * chose, and `Draw` paints the window. The stack is never left empty after waking, which `view`
 * relies on.
 */
#include "engine/console/console.h"

#include "engine/console/command_views.h"
#include "engine/console/log_view.h"
#include "engine/console/window/window.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/input.h"
#include "engine/scene/scene_object.h"

namespace engine::console {

Console::Console() = default;
// Defined here because destroying the window needs its complete type.
Console::~Console() = default;

void Console::OnWake() {
  _log = std::make_shared<LogView>();
  Log::OnLine().Add(_log.get(), &LogView::Append);

  _toolbar.AddButton("Back", [this](Node&) { Back(); });
  _toolbar.AddButton("Commands", [this](Node&) { ShowOnly(std::make_shared<CommandListView>()); });
  _toolbar.AddButton("Log", [this](Node&) { ShowOnly(_log); });
  _toolbar.AddButton("Close", [this](Node&) { Close(); });
  // Runs before the list is first shown, so that its commands are on it.
  if (setUp) setUp(*this);
  ShowOnly(std::make_shared<CommandListView>());

  Engine::Current().Every(Phase::Intercept, Callback(this, &Console::Intercept));
  Engine::Current().Every(Phase::DrawOverlay, Callback(this, &Console::Draw));
}

void Console::AddCommand(std::unique_ptr<Command> command) {
  // Set first, so that `InitDefaultVariables` can already use `console()`.
  command->_console = this;
  command->InitDefaultVariables();
  _commands.push_back(std::move(command));
}

void Console::Run(Command& command) {
  // Reset on each run, or one `KeepConsoleOpen` would last for good.
  command._closesConsole = true;
  command.Execute();
  if (command._closesConsole) Close();
}

void Console::Open() {
  // The first activation is what wakes the console and fills the stack, so it must come before
  // `view()` is used.
  object().SetActive(true);
  if (_open || !running()) return;
  _open = true;
  view().OnShown();
}

void Console::Push(std::shared_ptr<View> view) {
  view->_console = this;
  _stack.emplace_back(std::move(view))->OnShown();
}

void Console::Back() {
  // The lowest view stays, for the next `Open` to show.
  if (_stack.size() == 1) return Close();
  _stack.pop_back();
  view().OnShown();
}

void Console::ShowOnly(std::shared_ptr<View> view) {
  _stack.clear();
  Push(std::move(view));
}

void Console::Intercept() {
  // Once closed, it carries on only until the press or the Escape that it took is let go.
  if (!_open && !_pointerTaken && !_escapeTaken) return;

  Action chosen;
  const bool covered = _open && Window::Covers(Input::pointerPosition());
  if (_open) {
    if (_window && !_window->fitsHostWindow()) _window.reset();
    if (!_window) _window = std::make_unique<Window>(look);
    // While a field is being edited, Escape does not leave the view.
    const bool goesBack = Input::KeyPressed(Key::Escape) && !_window->editing();
    view().Update();
    chosen = _window->RunFrame(_toolbar, view());
    if (goesBack) chosen = [this] { Back(); };
  }

  // A press belongs to what it began on until its release, even if the console has closed by then.
  _pointerTaken = Input::pointerPressed() ? covered : _pointerTaken && Input::pointerHeld();
  _escapeTaken = Input::KeyHeld(Key::Escape);
  if (_pointerTaken || (covered && !Input::pointerHeld())) Input::SwallowPointer();
  Input::SwallowKeys();

  if (!chosen) return;
  // The action may pop the view it came from, so this holds that view until the action returns.
  const std::shared_ptr<View> keptAlive = _stack.back();
  Guarded("the console", chosen);
}

void Console::Draw() {
  if (_open && _window) _window->Draw();
}

}  // namespace engine::console

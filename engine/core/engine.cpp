/*
 * Runs the one engine of the process: its frame loop, its phases and the states kept for it. Run
 * repeats RunFrame until quitting, and a frame takes events, physics steps, behaviours, waiting
 * tasks, drawing and saving in a fixed order. Systems join by giving Every an action for a phase.
 * States are published in `_states` and owned by `_ownedStates`, which sets the order of their
 * destruction.
 */
#include "engine/core/engine.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/host/host.h"
#include "engine/host/input.h"
#include "engine/scene/behaviour_lists.h"
#include "engine/scene/graveyard.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/tasks/task_scheduler.h"

namespace engine {
namespace {

std::atomic<Engine*> current = nullptr;

}  // namespace

Engine::Engine(Host& host) : _host(host) {
  if (current) throw std::logic_error("An engine is already running");
  current = this;
  try {
    Preferences::Open();
  } catch (...) {
    // The destructor does not run when the constructor throws, so `current` would be left pointing
    // to a dead engine.
    DestroyStates();
    throw;
  }
  // Both take their start from the host now, whoever happens to ask for them first.
  Time::now();
  Random::Shared();
}

// The order matters: behaviours are told to quit before the scenes are destroyed, preferences are
// saved after that, so that late changes are kept, and the states that serve these steps go last.
Engine::~Engine() {
  _quitting = true;
  PerEngine<BehaviourLists>().Quit();
  Scenes::DestroyAll();
  PerEngine<Graveyard>().Bury();
  Preferences::SaveAndWait();
  DestroyStates();
}

Engine& Engine::Current() {
  if (Engine* engine = current.load(std::memory_order_acquire)) return *engine;
  throw std::logic_error("No engine is running");
}

bool Engine::OnMainThread() {
  const Engine* engine = current;
  return engine && engine->_mainThread == std::this_thread::get_id();
}

// At 60 frames a second, a frame due at 10.000 is followed by one at 10.017; if it ran until
// 10.050, that becomes the new due time. A rate below 1 counts as 1.
void Engine::Run() {
  double due = _host.MonotonicSeconds();
  while (!_quitting) {
    RunFrame();
    // A late frame is not made up for by hurrying the next ones.
    due = std::max(due + 1.0 / std::max(_targetFrameRate, 1), _host.MonotonicSeconds());
    _host.SleepUntil(due);
  }
}

void Engine::RunFrame() {
  auto& behaviours = PerEngine<BehaviourLists>();
  auto& tasks = PerEngine<TaskScheduler>();

  const int steps = Time::BeginFrame();
  ReadHostEvents();
  RunPhase(Phase::Intercept);
  RunPhase(Phase::Input);
  RunPhase(Phase::Messages);

  behaviours.FirstFrame();
  // The scale is read before each step, so a step that stops time cancels the rest.
  for (int i = 0; i < steps && Time::scale() > 0; ++i) RunPhysicsStep();

  behaviours.Frame();
  tasks.Resume(Wait::Kind::Frame);
  RunPhase(Phase::Animate);

  behaviours.AfterFrame();
  tasks.Resume(Wait::Kind::EndOfFrame);
  Scenes::FinishLoads();
  PerEngine<Graveyard>().Bury();
  Scenes::FinishUnloads();

  RunPhase(Phase::Effects);
  RunPhase(Phase::Layout);
  if (_host.drawing()) Draw();
  RunPhase(Phase::Persist);
}

void Engine::ReadHostEvents() {
  std::vector<HostEvent> events;
  _host.PollEvents(events);
  for (HostEvent& event : events) {
    using enum HostEvent::Kind;
    if (event.kind == FocusGained || event.kind == FocusLost) {
      ChangeFocus(event.kind == FocusGained);
    } else if (event.kind == QuitRequested) {
      Quit();
    } else {
      Input::Queue(std::move(event));
    }
  }
  Input::BeginFrame();
}

void Engine::ChangeFocus(bool focused) {
  if (focused == _focused) return;
  _focused = focused;
  PerEngine<BehaviourLists>().ChangeFocus(focused);
  // Comes after the behaviours, so that preferences they change in answer are saved too.
  if (!focused) Preferences::SaveAndWait();
}

void Engine::RunPhysicsStep() {
  Time::SetInPhysicsStep(true);
  Transform::BeginPhysicsStep();
  PerEngine<BehaviourLists>().PhysicsStep();
  RunPhase(Phase::Integrate);
  RunPhase(Phase::Contacts);
  PerEngine<TaskScheduler>().Resume(Wait::Kind::PhysicsStep);
  Time::SetInPhysicsStep(false);
}

void Engine::Draw() {
  for (Phase phase : {Phase::DrawWorld, Phase::DrawWidgets, Phase::DrawOverlay, Phase::Present})
    RunPhase(phase);
}

void Engine::Every(Phase phase, Action work) {
  // Held by pointer: the vector may grow while an action runs, and the action must not move.
  _phases[static_cast<std::size_t>(phase)].push_back(std::make_unique<Action>(std::move(work)));
}

void Engine::RunPhase(Phase phase) {
  // By index: a system may come to life while its phase runs.
  const auto& work = _phases[static_cast<std::size_t>(phase)];
  for (std::size_t i = 0; i < work.size(); ++i) Guarded("an engine system", *work[i]);
}

std::size_t Engine::NewStateIndex() {
  static std::atomic<std::size_t> count = 0;
  const std::size_t index = count++;
  if (index >= kMostStates) throw std::length_error("Too many kinds of engine state");
  return index;
}

void* Engine::Adopt(std::size_t index, std::shared_ptr<void> state) {
  void* address = state.get();
  _ownedStates.push_back({index, std::move(state)});
  // Published last, with release: a thread that loads the address with acquire sees a finished
  // state.
  _states[index].store(address, std::memory_order_release);
  return address;
}

void Engine::DestroyStates() {
  // A destructor may ask for a state that has gone already; it gets a new one, which goes next.
  while (!_ownedStates.empty()) {
    const OwnedState last = std::move(_ownedStates.back());
    _ownedStates.pop_back();
    // Cleared before `last` is destroyed at the end of the body, so its destructor cannot find the
    // dying state.
    _states[last.index] = nullptr;
  }
  // Left until now, since the destructors above may still ask for the engine.
  current = nullptr;
}

}  // namespace engine

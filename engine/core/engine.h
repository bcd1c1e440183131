#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class Host;

/// The places in a frame where the engine's own systems run, in order. `Engine::RunFrame` shows how the
/// behaviours' hooks lie between them.
enum class Phase {
  Intercept,    ///< what lies over the game, such as the console, swallows input
  Input,        ///< widgets get the pointer
  Messages,     ///< native messages and finished HTTP requests are delivered
  Integrate,    ///< in each physics step: bodies move
  Contacts,     ///< in each physics step: trigger and collision entries
  Animate,      ///< animators and their events
  Effects,      ///< particles, trails and sound follow the frame's final poses
  Layout,       ///< widgets are arranged
  DrawWorld,    ///< the four drawing phases run only on a frame that is drawn
  DrawWidgets,  //
  DrawOverlay,  //
  Present,      //
  Persist,      ///< saved preferences go to their writer
};

/// One run of the application: the frame loop, and the owner of all class-wide state. There is one at a time,
/// and a new one on the same data folder is a restart. It belongs to the thread that made it, the main
/// thread.
class Engine {
 public:
  /// `host` must outlive the engine. Throws when the data folder cannot be used.
  explicit Engine(Host& host);
  /// An orderly quit: tells the behaviours, destroys the scenes and waits for the save.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Throws when there is none.
  static Engine& Current();
  /// False when there is no engine, and on every thread but the main one.
  static bool OnMainThread();

  Host& host() const { return _host; }

  /// Runs frames at the target rate until `Quit`.
  void Run();
  void RunFrame();

  /// Ends `Run` once this frame is over.
  void Quit() { _quitting = true; }
  /// The same, for a run that cannot go on.
  void Abort() { _quitting = _aborted = true; }
  bool aborted() const { return _aborted; }
  bool quitting() const { return _quitting; }
  bool focused() const { return _focused; }

  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
  int targetFrameRate() const { return _targetFrameRate; }

  /// Has `work` run in `phase` from now on. A system calls this from the constructor of its `PerEngine`
  /// state.
  void Every(Phase phase, Action work);

 private:
  template <class T>
  friend T& PerEngine();

  static constexpr std::size_t kMostStates = 512;
  static constexpr std::size_t kPhases = static_cast<std::size_t>(Phase::Persist) + 1;

  struct OwnedState {
    std::size_t index;
    std::shared_ptr<void> state;
  };

  static std::size_t NewStateIndex();
  void* Adopt(std::size_t index, std::shared_ptr<void> state);
  void DestroyStates();

  void ReadHostEvents();
  void ChangeFocus(bool focused);
  void RunPhysicsStep();
  void Draw();
  void RunPhase(Phase phase);

  Host& _host;
  std::thread::id _mainThread = std::this_thread::get_id();
  std::array<std::atomic<void*>, kMostStates> _states{};
  std::vector<OwnedState> _ownedStates;
  std::array<std::vector<std::unique_ptr<Action>>, kPhases> _phases;
  int _targetFrameRate = 60;
  bool _focused = true;
  bool _quitting = false;
  bool _aborted = false;
};

/// The running engine's one `T`, made on first use: the home of whatever would be a static variable. States
/// are destroyed after the scenes, the latest first. Only the main thread may be the first to ask.
template <class T>
T& PerEngine() {
  static const std::size_t index = Engine::NewStateIndex();
  Engine& engine = Engine::Current();
  void* state = engine._states[index].load(std::memory_order_acquire);
  return *static_cast<T*>(state ? state : engine.Adopt(index, std::make_shared<T>()));
}

}  // namespace engine

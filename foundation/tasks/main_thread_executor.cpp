/*
 * Sorts posted work into four queues, one for each kind of engine callback, and empties each queue
 * from the matching callback of a single behaviour. The Execute methods end in Post, which makes
 * the behaviour when called on the main thread. StartSequence bypasses the queues and starts its
 * run directly on the executor.
 */
#include "foundation/tasks/main_thread_executor.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/scene/scenes.h"
#include "foundation/core/hidden_object.h"
#include "foundation/tasks/posting_queue.h"
#include "foundation/tasks/sequence.h"

namespace Velkor::Tools::Scenix {
namespace {

/// The queues are not the component's, so that work outlasts the executor that it was posted to.
struct Shared {
  engine::Ref<MainThreadExecutor> instance;
  bool alreadyInstantiate = false;
  PostingQueue<> frame;
  PostingQueue<> afterFrame;
  PostingQueue<> physicsStep;
  PostingQueue<bool> focus;
};

Shared& shared() { return engine::PerEngine<Shared>(); }

template <class... Args>
void Post(PostingQueue<Args...>& queue, std::function<void(Args...)> action) {
  // The executor is made on the main thread only; from another thread the action just waits in its
  // queue until an executor runs a pass.
  if (engine::Engine::OnMainThread()) MainThreadExecutor::initScenixThread();
  if (!action) throw std::invalid_argument("Value cannot be null: action");
  queue.Post(std::move(action));
}

}  // namespace

void MainThreadExecutor::ExecuteInUpdate(engine::Action action) { Post(shared().frame, std::move(action)); }

void MainThreadExecutor::ExecuteInLateUpdate(engine::Action action) {
  Post(shared().afterFrame, std::move(action));
}

void MainThreadExecutor::ExecuteInFixedUpdate(engine::Action action) {
  if (action) Post(shared().physicsStep, std::move(action));
}

void MainThreadExecutor::ExecuteOnApplicationFocus(std::function<void(bool)> action) {
  Post(shared().focus, std::move(action));
}

void MainThreadExecutor::ExecuteCoroutine(engine::Task action) {
  // std::function needs a copyable callable, so the task sits behind a shared_ptr and is moved out
  // when the action runs, which happens once.
  ExecuteInUpdate([task = std::make_shared<engine::Task>(std::move(action))] {
    initScenixThread();
    if (MainThreadExecutor* executor = instance()) executor->StartTask(std::move(*task));
  });
}

void MainThreadExecutor::StartSequence(const Services::DevTools::Sequence& sequence, int numberOfRepeat,
                                       float initialDelay, float repeateRate) {
  initScenixThread(false);
  if (MainThreadExecutor* executor = instance()) {
    sequence.RunOn(*executor, initialDelay, repeateRate, numberOfRepeat);
  }
}

void MainThreadExecutor::initScenixThread(bool visible) {
  if (instance() || engine::Engine::Current().quitting()) return;
  // Set before Add, so that an OnWake that comes while instance() is still null does not make a
  // second executor.
  shared().alreadyInstantiate = true;
  auto& executor = engine::Scenes::KeptRoot().AddChild("MainThreadExecuter").Add<MainThreadExecutor>();
  if (!visible) executor.object().Add<foundation::HiddenObject>();
  shared().instance = executor;
}

MainThreadExecutor* MainThreadExecutor::instance() { return shared().instance.get(); }

void MainThreadExecutor::OnWake() {
  if (!shared().alreadyInstantiate) initScenixThread();
}

void MainThreadExecutor::OnDisabled() {
  // Only the registered executor clears the reference; another one being disabled leaves it in
  // place. Once it is null, the next initScenixThread makes a new executor.
  if (instance() == this) shared().instance = nullptr;
}

void MainThreadExecutor::OnFrame() { shared().frame.RunPass(); }
void MainThreadExecutor::OnAfterFrame() { shared().afterFrame.RunPass(); }
void MainThreadExecutor::OnPhysicsStep() { shared().physicsStep.RunPass(); }
void MainThreadExecutor::OnFocusChanged(bool focused) { shared().focus.RunPass(focused); }

}  // namespace Velkor::Tools::Scenix

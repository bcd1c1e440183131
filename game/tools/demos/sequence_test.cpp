/*
 * Runs three sequences side by side from the first frame: two logged actions with a delay between
 * them, a frame counter, and a fade that rebuilds itself. The fade reads and lowers `f`, so that
 * field carries its progress from one short sequence to the next. Whatever still runs is stopped
 * on destruction, since the steps call back into this object.
 */
#include "game/tools/demos/sequence_test.h"

#include <algorithm>

#include "engine/core/log.h"

namespace game {
namespace {

engine::Task CountFrames() {
  for (int i = 0; i < 10; ++i) {
    engine::Log::Info("i →{}", i);
    co_await engine::NextFrame();
  }
}

}  // namespace

void SequenceTest::OnFirstFrame() {
  _renderer = object().Get<engine::MeshRenderer>();
  // Through this object: a step must not hold its own sequence.
  _actions.AddAction(engine::Callback(this, &SequenceTest::LogFirstAction)).AddDelay(5).AddAction([] {
    engine::Log::Info("second action");
  });
  engine::Log::Info("{}", _actions.IsRunning() ? "True" : "False");
  _actions.Run();
  Fade();
  _counting.AddAction(CountFrames()).Run();
}

void SequenceTest::OnDestroyed() {
  for (const Velkor::Sequence& sequence : {_actions, _counting, _fade}) {
    if (sequence.IsRunning()) sequence.StopNow();
  }
}

void SequenceTest::LogFirstAction() const {
  engine::Log::Info("first action {}", _actions.IsRunning() ? "True" : "False");
}

void SequenceTest::Fade() {
  // Each round is a new sequence whose last step calls this method again, so the previous one is
  // replaced while its own step is running.
  _fade = Velkor::Sequence::Create()
              .AddAction(engine::Callback(this, &SequenceTest::FadeStep))
              .AddFrameDelay(1)
              .AddAction(engine::Callback(this, &SequenceTest::Fade));
  _fade.Run();
}

void SequenceTest::FadeStep() {
  // Stopping here ends the cycle, because the step that would call `Fade` again is never reached.
  if (f <= 0) return _fade.StopNow();
  f -= .1f;
  engine::Material& material = _renderer->material();
  // Repeated subtraction of .1f need not land on exactly 0, so `f` may drop below it while the
  // alpha may not.
  const engine::Color faded = material.color().WithAlpha(std::max(f, 0.f));
  engine::Log::Info("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", faded.r, faded.g, faded.b, faded.a);
  material.SetColor(faded);
}

}  // namespace game

#include "foundation/util/scene/solo_behaviour_extensions.h"

namespace Hullan::Tools::Extensions {

using engine::Action;
using engine::Behaviour;
using engine::Task;

void SoloBehaviourExtensions::ExecuteWithDelay(Behaviour& solo, float delay, Action action,
                                               bool usesRealTime) {
  solo.StartTask(subExecuteWithDelay(delay, std::move(action), usesRealTime));
}

void SoloBehaviourExtensions::Wait(Behaviour& solo, Condition condition, Action action) {
  solo.StartTask(SubWait(std::move(condition), std::move(action), solo));
}

Task SoloBehaviourExtensions::subExecuteWithDelay(float delay, Action action, bool usesRealTime) {
  if (delay > 0)
    co_await engine::Seconds(delay, usesRealTime ? engine::TimeBase::Real : engine::TimeBase::Game);
  action();
}

Task SoloBehaviourExtensions::SubWait(Condition condition, Action action, engine::Ref<Behaviour> solo) {
  while (solo && !condition()) co_await engine::NextFrame();
  if (solo) action();
}

}  // namespace Hullan::Tools::Extensions

/*
 * Plays animation graphs on scene objects. An enabled Animator joins the engine's one Animators
 * list, which in each Animate phase advances its layers, writes the pose if it has changed and
 * then runs the events that fell due. A stale flag links the parts: whatever may change the pose
 * sets it, and WritePose clears it. The rig that ties a graph to the object is made at the first
 * write and dropped when the graph changes.
 */
#include "engine/animation/animator.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/host/host.h"
#include "engine/scene/hook.h"

namespace engine {

/// Runs the animators, in the order they were enabled.
class Animators {
 public:
  Animators() {
    Engine::Current().Every(Phase::Animate, [this] { Animate(); });
    // One that started after its turn must not be drawn in its old pose.
    Engine::Current().Every(Phase::Effects, [this] { ForEach(&Animators::Pose); });
  }

  void Join(Animator& animator) {
    // The exchange returns the old mark, so one already listed is not added twice when it is
    // enabled again.
    if (!std::exchange(animator._listed, true)) _members.emplace_back(animator);
  }

 private:
  void Animate() {
    ForEach(&Animators::Play);
    // Those that have stopped leave only after the whole pass, and lose their mark so that Join
    // can take them back.
    std::erase_if(_members, [](const Ref<Animator>& member) {
      if (member) member->_listed = member->running();
      return !member || !member->_listed;
    });
  }

  void ForEach(void (Animators::*step)(Animator&)) {
    // By index: events enable other animators.
    for (std::size_t i = 0; i < _members.size(); ++i) {
      Animator* animator = _members[i].get();
      if (animator && animator->running()) RunHook(*animator, [&] { (this->*step)(*animator); });
    }
  }

  void Play(Animator& animator) {
    // The events are collected first and run after the pose is written, so a handler sees the
    // object as it is at this moment.
    _due.clear();
    animator.Advance(_due);
    Pose(animator);
    for (const Action& event : _due) RunHook(animator, event);
  }

  void Pose(Animator& animator) {
    // A cosmetic animator is not posed while nothing is drawn. Its flag stays set, so the pose is
    // caught up once drawing resumes.
    if (animator._poseIsStale && (!animator.cosmetic || CurrentHost().drawing()))
      animator.WritePose(_scratch);
  }

  std::vector<Ref<Animator>> _members;
  std::vector<Action> _due;
  // Shared by all animators to save allocations: the first holds the result and the other three
  // are working space for the layers.
  std::array<Rig::Pose, 4> _scratch;
};

Animator::Animator(SharedAnimatorGraph graph) { SetGraph(std::move(graph)); }

Animator::Animator(const AnimatorGraph& graph, TimeBase base)
    : Animator(std::make_shared<const AnimatorGraph>(graph)) {
  timeBase = base;
}

void Animator::SetGraph(SharedAnimatorGraph graph) {
  // Setting the same graph again keeps the state and the parameters as they are.
  if (graph == _graph) return;
  _layers.clear();
  _parameters = {};
  _graph = std::move(graph);
  if (_graph) {
    for (const auto& layer : _graph->layers()) _layers.emplace_back(*_graph, layer, _parameters);
  }
  Rebind();
}

void Animator::SetTrigger(AnimatorId trigger) {
  // A trigger set on an inactive object is dropped, not kept for later.
  if (object().activeInHierarchy()) _parameters.Set(trigger, 1);
}

void Animator::Play(AnimatorId state, int layer, float normalizedTime) {
  _poseIsStale = true;
  // With any layer allowed, the first one that accepts the state plays it and the rest are left
  // alone.
  for (int i = 0; i < std::ssize(_layers); ++i) {
    if ((layer == kAnyLayer || layer == i) && _layers[i].Play(state, normalizedTime)) return;
  }
  Log::Warning("The animator of \"{}\" has no such state to play", object().name());
}

void Animator::Rebind() {
  if (_graph) _parameters.Reset(*_graph);
  for (LayerPlayer& layer : _layers) layer.Restart();
  ReleaseRig();
  _poseIsStale = true;
}

StateInfo Animator::CurrentState(int layer) const {
  const LayerPlayer* player = FindLayer(layer);
  return player ? player->state() : StateInfo{};
}

std::vector<ClipInfo> Animator::CurrentClips(int layer) const {
  const LayerPlayer* player = FindLayer(layer);
  return player && object().activeInHierarchy() ? player->clips() : std::vector<ClipInfo>{};
}

void Animator::OnEnabled() {
  _poseIsStale = true;
  PerEngine<Animators>().Join(*this);
}

// Starting over here rather than when enabled lets a neighbour that is enabled first choose the state.
void Animator::OnDisabled() {
  for (LayerPlayer& layer : _layers) {
    layer.DropTriggers();
    layer.Restart();
  }
}

const LayerPlayer* Animator::FindLayer(int layer) const {
  return layer >= 0 && layer < std::ssize(_layers) ? &_layers[layer] : nullptr;
}

void Animator::Advance(std::vector<Action>& due) {
  const float seconds = Time::delta(timeBase) * speed;
  // Every layer has to advance, even once the pose is known to be stale; this operator, unlike ||,
  // does not skip the call.
  for (LayerPlayer& layer : _layers) _poseIsStale |= layer.Advance(seconds, due);
  // The graph was edited in place, so the rig no longer matches it and is made again at the next
  // write.
  if (_rig && _rigRevision != _graph->revision()) {
    ReleaseRig();
    _poseIsStale = true;
  }
}

void Animator::WritePose(std::span<Rig::Pose, 4> scratch) {
  _poseIsStale = false;
  if (!_graph) return;
  if (!_rig) {
    _rig = std::make_shared<Rig>(object(), *_graph);
    _rigRevision = _graph->revision();
  }
  // A second owner keeps the rig alive through the write, even if that leads to its release.
  const std::shared_ptr<Rig> rig = _rig;
  Rig::Pose& pose = scratch.front();
  // Each pose starts from rest, so a value that no layer touches falls back to it and does not
  // keep the last frame's.
  pose = rig->rest();
  for (const LayerPlayer& layer : _layers) layer.Sample(*rig, pose, scratch.last<3>());
  rig->Write(pose);
}

void Animator::ReleaseRig() {
  // The member is emptied first, then the object is put back at rest, so that nothing of the old
  // pose is left behind on it.
  if (const std::shared_ptr<Rig> rig = std::move(_rig)) rig->Write(rig->rest());
}

}  // namespace engine

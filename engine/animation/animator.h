#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/animation/layer_player.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a graph of clips on its object and those beneath it: bones, props and widgets alike.
/// It begins in the default state each time it starts running, so a screen's default state is its opening
/// clip. Parameters that the graph does not know are ignored, and setting one allocates nothing.
class Animator final : public Component {
 public:
  static constexpr int kAnyLayer = -1;

  explicit Animator(SharedAnimatorGraph graph = nullptr);
  explicit Animator(const AnimatorGraph& graph, TimeBase base = TimeBase::Game);

  TimeBase timeBase = TimeBase::Game;
  float speed = 1;
  /// Nothing but the picture depends on the pose, so it is left alone on frames that are not drawn. States
  /// and events go on all the same.
  bool cosmetic = false;

  /// May be null.
  const SharedAnimatorGraph& graph() const { return _graph; }
  /// Starts over as `Rebind` does, unless it is the same graph.
  void SetGraph(SharedAnimatorGraph graph);

  /// A trigger stays set until a transition uses it or the animator stops running. On an inactive object it
  /// is dropped.
  void SetTrigger(AnimatorId trigger);
  void ResetTrigger(AnimatorId trigger) { _parameters.Set(trigger, 0); }
  void SetBool(AnimatorId flag, bool value) { _parameters.Set(flag, value ? 1 : 0); }
  bool GetBool(AnimatorId flag) const { return _parameters.Get(flag) != 0; }
  void SetFloat(AnimatorId number, float value) { _parameters.Set(number, value); }
  float GetFloat(AnimatorId number) const { return _parameters.Get(number); }

  /// Cuts to a state, by default on the first layer that has it. An unknown state is warned of.
  void Play(AnimatorId state, int layer = kAnyLayer, float normalizedTime = 0);
  /// Puts the objects back at rest, the parameters to zero and every layer in its default state. The objects
  /// and their pose at rest are looked up anew for the next pose.
  void Rebind();

  /// During a cross-fade, the state being entered. Nameless when there is no such layer.
  StateInfo CurrentState(int layer = 0) const;
  /// The clips of that state; none when there is no such layer or the object is inactive.
  std::vector<ClipInfo> CurrentClips(int layer = 0) const;

 private:
  friend class Animators;

  void OnEnabled() override;
  void OnDisabled() override;

  const LayerPlayer* FindLayer(int layer) const;
  void Advance(std::vector<Action>& due);
  void WritePose(std::span<Rig::Pose, 4> scratch);
  void ReleaseRig();

  SharedAnimatorGraph _graph;
  AnimatorParameters _parameters;
  std::vector<LayerPlayer> _layers;
  /// Shared with a write in progress, whose setters may do anything to this animator.
  std::shared_ptr<Rig> _rig;
  int _rigRevision = 0;
  bool _poseIsStale = true;
  bool _listed = false;
};

}  // namespace engine

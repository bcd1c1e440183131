#pragma once

#include <span>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/animation/rig.h"

namespace engine {

/// The values of a graph's parameters, each a number; flags and triggers are 0 or 1. An animator's own.
class AnimatorParameters {
 public:
  void Reset(const AnimatorGraph& graph);
  /// 0 for an unknown parameter.
  float Get(AnimatorId parameter) const;
  /// Ignores an unknown parameter.
  void Set(AnimatorId parameter, float value);

 private:
  std::vector<std::pair<AnimatorId, float>> _values;
};

struct StateInfo {
  AnimatorId name;
  /// 0 at the state's start and 1 at its end. It goes on counting, whether the state loops or not.
  float normalizedTime = 0;
  float length = 0;
};

struct ClipInfo {
  SharedClip clip;
  float weight = 1;
};

/// Plays one layer of a graph: its current state, over those that are still fading out. An animator's own.
class LayerPlayer {
 public:
  /// Begins in the default state. `graph` and `parameters` must outlive the player.
  LayerPlayer(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer, AnimatorParameters& parameters);

  void Restart();
  /// False when the layer has no such state.
  bool Play(AnimatorId state, float normalizedTime, float fade = 0);
  /// Takes a transition if one holds, moves time on, and appends the actions of the events passed. True when
  /// the pose may have changed.
  bool Advance(float seconds, std::vector<Action>& due);
  void DropTriggers();

  /// Lays this layer over `pose`. `scratch` only spares allocations.
  void Sample(const Rig& rig, Rig::Pose& pose, std::span<Rig::Pose, 3> scratch) const;

  StateInfo state() const;
  std::vector<ClipInfo> clips() const;

 private:
  struct Playback {
    const AnimatorGraph::Node* state;
    /// The state's parameter, as far as it has been followed.
    float blend;
    double progress;
    float fadeSeconds;
    /// How far it has faded in over the playbacks before it.
    float weight;
    bool begun = false;
  };

  /// Two of the graph's clips, and the second one's share.
  struct Mixture {
    std::size_t first, second;
    float share;
  };

  static Mixture MixtureOf(const Playback& playback);
  float LengthOf(const Playback& playback) const;
  const Clip& MainClip(const Playback& playback) const;

  bool Holds(const Transition& transition) const;
  void TakeTransition();
  void UseTriggers(const Transition& transition);
  bool FollowParameter(float seconds);
  void CollectEvents(double from, std::vector<Action>& due) const;

  const AnimatorGraph& _graph;
  const AnimatorGraph::Layer& _layer;
  AnimatorParameters& _parameters;
  /// Never empty; the last is the current state's.
  std::vector<Playback> _playbacks;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/animation/animator_graph.h"

namespace engine {

/// The properties that a graph's clips drive in one tree of objects, and their values at rest. A track whose
/// path leads nowhere is left out. An animator's own.
class Rig {
 public:
  /// A value for each property of the rig.
  using Pose = std::vector<Vec4>;

  /// Takes the tree as it stands for its pose at rest.
  Rig(SceneObject& root, const AnimatorGraph& graph);

  const Pose& rest() const { return _rest; }

  /// Overwrites what the graph's clip of that index animates. `progress` counts plays of the clip.
  void Sample(std::size_t clip, float progress, Pose& pose) const;
  /// Moves `pose` that part of the way to `goal`.
  void Mix(Pose& pose, const Pose& goal, float weight) const;
  /// Sets only what differs from the pose written last, so that what lies still is free for others to move.
  void Write(const Pose& pose);

 private:
  struct Channel {
    Ref<SceneObject> target;
    Property property;
  };

  struct BoundClip {
    SharedClip clip;
    std::vector<std::pair<const Track*, std::size_t>> trackChannels;
  };

  std::size_t ChannelOf(SceneObject& target, const Property& property);

  std::vector<Channel> _channels;
  std::vector<BoundClip> _clips;
  Pose _rest;
  Pose _written;
};

}  // namespace engine

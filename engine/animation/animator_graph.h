#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator_id.h"
#include "engine/animation/clip.h"

namespace engine {

/// A test of one parameter.
struct Condition {
  enum class Kind { Trigger, Above, Below };

  AnimatorId parameter;
  Kind kind;
  float threshold = 0.5f;
};

/// Holds while the trigger is set; taking the transition uses it up.
constexpr Condition OnTrigger(AnimatorId trigger) { return {trigger, Condition::Kind::Trigger}; }
constexpr Condition IfTrue(AnimatorId flag) { return {flag, Condition::Kind::Above}; }
constexpr Condition IfFalse(AnimatorId flag) { return {flag, Condition::Kind::Below}; }
constexpr Condition IfAbove(AnimatorId number, float limit) {
  return {number, Condition::Kind::Above, limit};
}
constexpr Condition IfBelow(AnimatorId number, float limit) {
  return {number, Condition::Kind::Below, limit};
}

struct Transition {
  /// Empty for any state. Only a trigger then leads from a state to itself.
  std::vector<AnimatorId> from;
  AnimatorId to;
  /// All must hold.
  std::vector<Condition> when;
  /// How much of the state must have played first: 1 waits for its end.
  float after = 0;
  /// The cross-fade, in seconds.
  float fade = 0;
};

/// The states of an animator and the ways between them, shared by any number of animators once it is built.
/// Its parameters are those that its transitions and blends name. It is its own builder:
///
///     AnimatorGraph().State(open).Triggered(close)
///     AnimatorGraph().State(off).State(on).Link({.to = "On", .when = {IfTrue("lit")}, .fade = .1f})
class AnimatorGraph {
 public:
  struct Motion {
    float threshold;
    /// An index for `clip`.
    std::size_t clip;
  };

  struct Node {
    AnimatorId name;
    /// By rising threshold.
    std::vector<Motion> motions;
    /// What chooses among several motions.
    AnimatorId parameter;
    /// Seconds for the blend to follow its parameter most of the way; absent when it is read on entry only.
    std::optional<float> lag;
  };

  struct Layer {
    /// The first is the default state.
    std::vector<Node> states;
    /// The first that holds is taken, at most one a frame.
    std::vector<Transition> transitions;
  };

  /// A state named after its clip. Whatever it does not animate is at rest.
  AnimatorGraph& State(Clip clip);
  /// A state that the trigger of the same name enters from anywhere.
  AnimatorGraph& Triggered(Clip clip, float fade = 0);
  /// A state that mixes, in step, the two clips whose thresholds lie either side of a float parameter.
  AnimatorGraph& Blend(AnimatorId name, AnimatorId parameter, std::vector<std::pair<float, Clip>> clips,
                       float lag = 0);
  /// A state that plays the clip whose index a float parameter holds on entry.
  AnimatorGraph& Pick(AnimatorId name, AnimatorId parameter, std::vector<Clip> clips);
  /// Throws when it names a state that the layer does not have yet.
  AnimatorGraph& Link(Transition transition);
  /// Goes on to `to` when `from` has played to its end.
  AnimatorGraph& Then(AnimatorId from, AnimatorId to, float fade = 0);
  /// What is added from here on plays at the same time, and prevails over the layers before it.
  AnimatorGraph& NewLayer();

  const std::vector<Layer>& layers() const { return _layers; }
  const std::vector<AnimatorId>& parameters() const { return _parameters; }
  std::size_t clipCount() const { return _clips.size(); }
  /// The clip that plays in that place, overrides included.
  const SharedClip& clip(std::size_t index) const;
  /// Changes whenever the clips do.
  int revision() const { return _revision; }

 private:
  friend class OverrideGraph;

  std::size_t Keep(Clip clip);
  void Declare(AnimatorId parameter);

  std::vector<Layer> _layers{1};
  std::vector<AnimatorId> _parameters;
  /// Each clip of the graph's own, and what replaces it, if anything.
  std::vector<std::pair<SharedClip, SharedClip>> _clips;
  int _revision = 0;
};

using SharedAnimatorGraph = std::shared_ptr<const AnimatorGraph>;

/// A copy of a graph whose clips can be replaced, even while animators play it.
class OverrideGraph final : public AnimatorGraph {
 public:
  /// A base clip and its replacement, which is null where there is none.
  using Override = std::pair<SharedClip, SharedClip>;

  explicit OverrideGraph(const AnimatorGraph& base) : AnimatorGraph(base) {}

  /// One for each base clip, in the order they were added.
  const std::vector<Override>& overrides() const { return _clips; }
  /// Ignores those whose base clip is not this graph's.
  void ApplyOverrides(const std::vector<Override>& overrides);
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/tasks/task.h"

namespace foundation {

/// Waits for an animator's clips, and swaps the clips of a graph by name.
class AnimatorControllerExtensions {
 public:
  /// A graph's base clips with their replacements. Of two with one name, only the first is ever reached.
  class AnimationClipOverrides : public std::vector<engine::OverrideGraph::Override> {
   public:
    explicit AnimationClipOverrides(const engine::OverrideGraph& graph) : vector(graph.overrides()) {}

    /// Null for a clip with no replacement, and for an unknown name.
    engine::SharedClip Get(std::string_view name) const;
    /// Ignores an unknown name.
    void Set(std::string_view name, engine::SharedClip replacement);
  };
  using NamedClips = std::vector<std::pair<std::string, engine::SharedClip>>;

  static std::optional<engine::ClipInfo> GetCurrentClipInfo(const engine::Animator& anim, int layer = 0);

  /// Runs `a` a whole length of the current clip from now, in game time; never when there is no clip.
  static void OnClipFinished(const engine::Animator& anim, engine::Action a) {
    OnClipFinished(anim, 0, std::move(a));
  }
  static void OnClipFinished(const engine::Animator& anim, int layer, engine::Action a);
  /// The same for the clip that follows the current one; never when the animator is destroyed first.
  static void OnNextClipFinished(engine::Animator& anim, engine::Action a) {
    OnNextClipFinished(anim, 0, std::move(a));
  }
  static void OnNextClipFinished(engine::Animator& anim, int layer, engine::Action a);
  static engine::Task SubOnNextClipFinished(engine::Ref<engine::Animator> anim, int layer, engine::Action a);

  static std::shared_ptr<engine::OverrideGraph> GetOverrideController(const engine::AnimatorGraph& ac);
  static void ReplaceAnimationBy(engine::OverrideGraph& aoc, std::string name, engine::SharedClip clip);
  static void ReplaceAllAnimationsBy(engine::OverrideGraph& aoc, const engine::SharedClip& clip);
  /// A later pair prevails over an earlier one of the same name.
  static void ReplaceAllAnimationsBy(engine::OverrideGraph& aoc, const NamedClips& clips);
};

}  // namespace foundation

/*
 * Replaces clips in an override graph by name, and runs actions timed by an animator's clips. The
 * replace functions all end in the NamedClips overload, which edits a list of overrides and
 * applies it in one call. OnNextClipFinished starts a coroutine that polls each frame for a change
 * of clip and then hands the action to OnClipFinished, which runs it through a delayed Sequence.
 */
#include "foundation/util/animation/animator_controller_extensions.h"

#include "foundation/tasks/main_thread_executor.h"
#include "foundation/tasks/sequence.h"

namespace foundation {
namespace {

using engine::Action;
using engine::Animator;
using engine::OverrideGraph;
using engine::SharedClip;

const std::string& BaseName(const OverrideGraph::Override& pair) { return pair.first->name(); }

}  // namespace

// Looks up by the name of the original clip, not of its replacement. Null means either an unknown
// name or an original with no replacement set.
SharedClip AnimatorControllerExtensions::AnimationClipOverrides::Get(std::string_view name) const {
  const auto found = std::ranges::find(*this, name, BaseName);
  return found == end() ? nullptr : found->second;
}

void AnimatorControllerExtensions::AnimationClipOverrides::Set(std::string_view name,
                                                               SharedClip replacement) {
  if (const auto found = std::ranges::find(*this, name, BaseName); found != end())
    found->second = std::move(replacement);
}

std::optional<engine::ClipInfo> AnimatorControllerExtensions::GetCurrentClipInfo(const Animator& anim,
                                                                                 int layer) {
  const auto clips = anim.CurrentClips(layer);
  return clips.empty() ? std::nullopt : std::optional(clips.front());
}

void AnimatorControllerExtensions::OnClipFinished(const Animator& anim, int layer, Action a) {
  if (const auto current = GetCurrentClipInfo(anim, layer))
    Velkor::Sequence::Run(std::move(a), current->clip->length());
}

void AnimatorControllerExtensions::OnNextClipFinished(Animator& anim, int layer, Action a) {
  // Started at once, so that the clip it remembers is the one playing before a trigger just set is taken.
  Velkor::MainThreadExecutor::initScenixThread();
  if (auto* executor = Velkor::MainThreadExecutor::instance()) {
    executor->StartTask(SubOnNextClipFinished(anim, layer, std::move(a)));
  }
}

engine::Task AnimatorControllerExtensions::SubOnNextClipFinished(engine::Ref<Animator> anim, int layer,
                                                                 Action a) {
  const auto first = GetCurrentClipInfo(*anim, layer);
  if (!first) co_return;
  // The loop starts with current equal to first, so at least one frame passes. A frame with no
  // clip counts as still waiting, not as the next clip.
  for (auto current = first; !current || current->clip == first->clip;
       current = GetCurrentClipInfo(*anim, layer)) {
    co_await engine::NextFrame();
    // The animator can be gone after a frame, and the loop's step dereferences it next.
    if (!anim) co_return;
  }
  OnClipFinished(*anim, layer, std::move(a));
}

std::shared_ptr<OverrideGraph> AnimatorControllerExtensions::GetOverrideController(
    const engine::AnimatorGraph& ac) {
  return std::make_shared<OverrideGraph>(ac);
}

void AnimatorControllerExtensions::ReplaceAnimationBy(OverrideGraph& aoc, std::string name, SharedClip clip) {
  ReplaceAllAnimationsBy(aoc, NamedClips{{std::move(name), std::move(clip)}});
}

void AnimatorControllerExtensions::ReplaceAllAnimationsBy(OverrideGraph& aoc, const SharedClip& clip) {
  NamedClips clips;
  for (const auto& pair : aoc.overrides()) clips.emplace_back(BaseName(pair), clip);
  ReplaceAllAnimationsBy(aoc, clips);
}

void AnimatorControllerExtensions::ReplaceAllAnimationsBy(OverrideGraph& aoc, const NamedClips& clips) {
  AnimationClipOverrides overrides(aoc);
  // Names that the graph lacks are skipped by Set, and a name given twice keeps its last clip.
  for (const auto& [name, clip] : clips) overrides.Set(name, clip);
  aoc.ApplyOverrides(overrides);
}

}  // namespace foundation

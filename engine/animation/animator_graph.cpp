/*
 * Builds a graph of layers, states and transitions, and lets the clips of a copy be replaced.
 * Builder calls add to the newest layer, so a state must come before the link that names it, and
 * `NewLayer` ends work on the layer before. The clips of every layer lie in one list and states
 * hold only indexes into it, so a replacement reaches playback without a change to the states.
 */
#include "engine/animation/animator_graph.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

AnimatorGraph& AnimatorGraph::State(Clip clip) {
  const AnimatorId name = clip.name();
  _layers.back().states.push_back({name, {{0, Keep(std::move(clip))}}});
  return *this;
}

AnimatorGraph& AnimatorGraph::Triggered(Clip clip, float fade) {
  const AnimatorId name = clip.name();
  return State(std::move(clip)).Link({.to = name, .when = {OnTrigger(name)}, .fade = fade});
}

AnimatorGraph& AnimatorGraph::Blend(AnimatorId name, AnimatorId parameter,
                                    std::vector<std::pair<float, Clip>> clips, float lag) {
  if (clips.empty()) throw std::invalid_argument("A blend needs a clip");
  Node state{name, {}, parameter, lag};
  for (auto& [threshold, clip] : clips) state.motions.push_back({threshold, Keep(std::move(clip))});
  // Playback finds the clips on either side of the parameter by binary search, which needs this
  // order.
  std::ranges::sort(state.motions, {}, &Motion::threshold);
  _layers.back().states.push_back(std::move(state));
  Declare(parameter);
  return *this;
}

AnimatorGraph& AnimatorGraph::Pick(AnimatorId name, AnimatorId parameter, std::vector<Clip> clips) {
  std::vector<std::pair<float, Clip>> numbered;
  // Three clips get the thresholds 0, 1 and 2, so a parameter of 1 gives the second clip alone.
  for (Clip& clip : clips) numbered.emplace_back(static_cast<float>(numbered.size()), std::move(clip));
  Blend(name, parameter, std::move(numbered));
  // `Blend` has set a lag of 0, which follows the parameter at once. With none, the value read on
  // entry stays until the state is left.
  _layers.back().states.back().lag.reset();
  return *this;
}

AnimatorGraph& AnimatorGraph::Link(Transition transition) {
  Layer& layer = _layers.back();
  const auto known = [&](AnimatorId name) { return std::ranges::count(layer.states, name, &Node::name) > 0; };
  // An empty `from` passes. The check comes before anything is stored, so a link that throws
  // leaves the graph as it was.
  if (!known(transition.to) || !std::ranges::all_of(transition.from, known)) {
    throw std::invalid_argument("A transition names a state that its layer does not have");
  }
  for (const Condition& condition : transition.when) Declare(condition.parameter);
  layer.transitions.push_back(std::move(transition));
  return *this;
}

AnimatorGraph& AnimatorGraph::Then(AnimatorId from, AnimatorId to, float fade) {
  return Link({.from = {from}, .to = to, .after = 1, .fade = fade});
}

AnimatorGraph& AnimatorGraph::NewLayer() {
  _layers.emplace_back();
  return *this;
}

const SharedClip& AnimatorGraph::clip(std::size_t index) const {
  const auto& [base, replacement] = _clips[index];
  return replacement ? replacement : base;
}

std::size_t AnimatorGraph::Keep(Clip clip) {
  _clips.emplace_back(std::make_shared<const Clip>(std::move(clip)), nullptr);
  return _clips.size() - 1;
}

void AnimatorGraph::Declare(AnimatorId parameter) {
  if (std::ranges::count(_parameters, parameter) == 0) _parameters.push_back(parameter);
}

void OverrideGraph::ApplyOverrides(const std::vector<Override>& overrides) {
  for (const auto& [base, replacement] : overrides) {
    const auto place = std::ranges::find(_clips, base, &Override::first);
    // A null replacement brings the base clip back, and the last of several for one base wins.
    if (place != _clips.end()) place->second = replacement;
  }
  ++_revision;
}

}  // namespace engine

/*
 * Runs one layer as a stack of playbacks, oldest first, in which each newer one fades in over
 * those below. `Advance` takes a transition, follows the blend parameter, moves every playback on,
 * drops those that are fully covered and then gathers events; `Sample` turns the stack into a pose
 * without changing it. Progress is counted in lengths of the state rather than seconds, which
 * keeps blended clips in step. Triggers live in the parameters, so using one up here also clears
 * it for any other player given the same parameters.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

/// A fade that interrupts this many others drops the oldest.
constexpr std::size_t kMostPlaybacks = 4;
/// What a clip with no keys lasts, so that it ends in its first frame.
constexpr float kShortestLength = 1e-3f;

bool IsTrigger(const Condition& condition) { return condition.kind == Condition::Kind::Trigger; }

}  // namespace

void AnimatorParameters::Reset(const AnimatorGraph& graph) {
  _values.clear();
  // `Set` never adds an entry, so the names known from here on are just these.
  for (AnimatorId parameter : graph.parameters()) _values.emplace_back(parameter, 0.f);
}

float AnimatorParameters::Get(AnimatorId parameter) const {
  for (const auto& [id, value] : _values) {
    if (id == parameter) return value;
  }
  return 0;
}

void AnimatorParameters::Set(AnimatorId parameter, float value) {
  for (auto& [id, stored] : _values) {
    if (id == parameter) stored = value;
  }
}

LayerPlayer::LayerPlayer(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer,
                         AnimatorParameters& parameters)
    : _graph(graph), _layer(layer), _parameters(parameters) {
  if (layer.states.empty()) throw std::invalid_argument("A layer of an animator graph needs a state");
  _playbacks.reserve(kMostPlaybacks);
  Restart();
}

void LayerPlayer::Restart() { Play(_layer.states.front().name, 0); }

bool LayerPlayer::Play(AnimatorId state, float normalizedTime, float fade) {
  const auto node = std::ranges::find(_layer.states, state, &AnimatorGraph::Node::name);
  if (node == _layer.states.end()) return false;
  // A cut leaves nothing to fade from, so the new playback starts at full weight.
  if (fade <= 0) _playbacks.clear();
  // The next oldest becomes the bottom of the stack, which `Sample` shows in full whatever its
  // weight.
  if (_playbacks.size() == kMostPlaybacks) _playbacks.erase(_playbacks.begin());
  _playbacks.push_back(
      {&*node, _parameters.Get(node->parameter), normalizedTime, fade, fade > 0 ? 0.f : 1.f});
  return true;
}

bool LayerPlayer::Advance(float seconds, std::vector<Action>& due) {
  TakeTransition();
  const bool blendMoved = FollowParameter(seconds);
  // Read after the transition, so that it belongs to the state whose events are gathered below.
  const double from = _playbacks.back().progress;
  // Judged before time moves, so the frame that reaches the end or completes a fade still counts
  // as a change.
  const bool playing = from < 1 || MainClip(_playbacks.back()).loops() || _playbacks.size() > 1;

  for (Playback& playback : _playbacks) {
    playback.progress += seconds / LengthOf(playback);
    // A weight below 1 comes only from a fade longer than zero, so this never divides by zero.
    // Fades go forward even when time runs backwards.
    if (playback.weight < 1) playback.weight += std::abs(seconds) / playback.fadeSeconds;
  }
  if (_playbacks.back().weight >= 1) _playbacks.erase(_playbacks.begin(), _playbacks.end() - 1);

  CollectEvents(from, due);
  // Set only after the events are gathered, since `CollectEvents` treats a state's first frame
  // differently.
  const bool first = !std::exchange(_playbacks.back().begun, true);
  return first || blendMoved || (playing && seconds != 0);
}

bool LayerPlayer::Holds(const Transition& transition) const {
  const Playback& current = _playbacks.back();
  // Without the exception for a state that is already current, a flag left on would enter it again
  // every frame. A trigger may do so because it is used up.
  const bool leaves = transition.from.empty() ? transition.to != current.state->name ||
                                                    std::ranges::any_of(transition.when, IsTrigger)
                                              : std::ranges::count(transition.from, current.state->name) > 0;
  if (!leaves || (transition.after > 0 && current.progress < transition.after)) return false;
  return std::ranges::all_of(transition.when, [this](const Condition& condition) {
    const float value = _parameters.Get(condition.parameter);
    // Both tests are strict: a value equal to the threshold is neither above nor below it.
    return condition.kind == Condition::Kind::Below ? value < condition.threshold
                                                    : value > condition.threshold;
  });
}

void LayerPlayer::TakeTransition() {
  for (const Transition& transition : _layer.transitions) {
    if (!Holds(transition)) continue;
    UseTriggers(transition);
    Play(transition.to, 0, transition.fade);
    return;
  }
}

void LayerPlayer::UseTriggers(const Transition& transition) {
  for (const Condition& condition : transition.when) {
    if (IsTrigger(condition)) _parameters.Set(condition.parameter, 0);
  }
}

void LayerPlayer::DropTriggers() {
  for (const Transition& transition : _layer.transitions) UseTriggers(transition);
}

bool LayerPlayer::FollowParameter(float seconds) {
  Playback& current = _playbacks.back();
  const std::optional<float> lag = current.state->lag;
  if (!lag) return false;
  const float goal = _parameters.Get(current.state->parameter);
  if (goal == current.blend) return false;
  constexpr float kNearEnough = 1e-3f;
  // The first frame jumps to the goal, so a parameter set just after the state was entered does
  // not cause a slide.
  const bool arrives = *lag == 0 || !current.begun || std::abs(goal - current.blend) < kNearEnough;
  // With a lag of 0.2, a step of 0.2 seconds leaves e^-1, about 0.37, of the gap. Two steps of 0.1
  // leave the same, so the frame rate does not matter.
  current.blend = arrives ? goal : Lerp(goal, current.blend, std::exp(-std::abs(seconds) / *lag));
  return true;
}

void LayerPlayer::CollectEvents(double from, std::vector<Action>& due) const {
  const Playback& current = _playbacks.back();
  const Clip& clip = MainClip(current);
  if (clip.events().empty()) return;
  // Going from 0.9 to 1.3 in a loop looks at laps 0 and 1. An event a quarter of the way in lies
  // at 0.25 and 1.25, and only the second is passed.
  const int firstLap = clip.loops() ? static_cast<int>(from) : 0;
  const int lastLap = clip.loops() ? static_cast<int>(current.progress) : 0;
  for (int lap = firstLap; lap <= lastLap; ++lap) {
    for (const ClipEvent& event : clip.events()) {
      const double at = lap + Clamp01(event.seconds / std::max(clip.length(), kShortestLength));
      // The first frame includes its starting point, so an event at 0 runs. Later frames leave it
      // out, or an event right where the last frame ended would run twice.
      const bool ahead = current.begun ? at > from : at >= from;
      if (ahead && at <= current.progress) due.push_back(event.action);
    }
  }
}

LayerPlayer::Mixture LayerPlayer::MixtureOf(const Playback& playback) {
  const auto& motions = playback.state->motions;
  // With thresholds 0, 1 and 3 and a blend of 2, the clips are those at 1 and 3, half each. Beyond
  // either end, both are the outermost clip.
  const auto above = std::ranges::upper_bound(motions, playback.blend, {}, &AnimatorGraph::Motion::threshold);
  const auto& first = above == motions.begin() ? *above : above[-1];
  const auto& second = above == motions.end() ? first : *above;
  return {first.clip, second.clip, InverseLerp(first.threshold, second.threshold, playback.blend)};
}

float LayerPlayer::LengthOf(const Playback& playback) const {
  // Half each of a 1 second and a 0.5 second clip lasts 0.75 seconds.
  const auto [first, second, share] = MixtureOf(playback);
  return std::max(Lerp(_graph.clip(first)->length(), _graph.clip(second)->length(), share), kShortestLength);
}

const Clip& LayerPlayer::MainClip(const Playback& playback) const {
  const auto [first, second, share] = MixtureOf(playback);
  // The clip with the larger share decides on events and looping; the first wins a tie.
  return *_graph.clip(share > 0.5f ? second : first);
}

void LayerPlayer::Sample(const Rig& rig, Rig::Pose& pose, std::span<Rig::Pose, 3> scratch) const {
  Rig::Pose& below = scratch[0];
  Rig::Pose& own = scratch[1];
  Rig::Pose& other = scratch[2];
  // What the earlier layers made. Each playback starts from this and not from `pose`, which soon
  // holds the playbacks already mixed.
  below = pose;
  for (const Playback& playback : _playbacks) {
    const auto [first, second, share] = MixtureOf(playback);
    const auto progress = static_cast<float>(playback.progress);
    own = below;
    rig.Sample(first, progress, own);
    if (share > 0) {
      other = below;
      rig.Sample(second, progress, other);
      rig.Mix(own, other, share);
    }
    if (&playback == &_playbacks.front()) {
      pose = own;
    } else {
      // The weight rises evenly and is smoothed only here: 0.25 mixes in about 0.16.
      rig.Mix(pose, own, Eased(Ease::InOut, playback.weight));
    }
  }
}

StateInfo LayerPlayer::state() const {
  const Playback& current = _playbacks.back();
  return {current.state->name, static_cast<float>(current.progress), LengthOf(current)};
}

std::vector<ClipInfo> LayerPlayer::clips() const {
  const auto [first, second, share] = MixtureOf(_playbacks.back());
  std::vector<ClipInfo> playing{{_graph.clip(first), 1 - share}};
  // A clip with no share is left out.
  if (share > 0) playing.push_back({_graph.clip(second), share});
  return playing;
}

}  // namespace engine

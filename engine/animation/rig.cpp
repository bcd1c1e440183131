/*
 * Binds the tracks of a graph's clips to objects in one tree and turns playing positions into
 * values set on them. Each pair of object and property gets one index, shared by the channels, the
 * rest values and the poses, so a pose must be as long as `rest()`. Clips are sampled into poses,
 * poses are mixed, and only writing changes the objects.
 */
#include "engine/animation/rig.h"

namespace engine {
namespace {

Quat ToRotation(Vec4 numbers) { return {numbers.w, Vec3(numbers)}; }
Vec4 ToNumbers(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

Vec4 Combine(Property::Mode mode, Vec4 rest, Vec4 key) {
  switch (mode) {
    case Property::Mode::Add:
      return rest + key;
    case Property::Mode::Multiply:
      return rest * key;
    case Property::Mode::Rotate:
      // The key's turn applies first and the rest rotation after it, so keys turn about the
      // object's own axes at rest.
      return ToNumbers(ToRotation(rest) * FromEuler(key));
    case Property::Mode::Replace:
      break;
  }
  return key;
}

}  // namespace

Rig::Rig(SceneObject& root, const AnimatorGraph& graph) {
  for (std::size_t index = 0; index < graph.clipCount(); ++index) {
    BoundClip& bound = _clips.emplace_back(BoundClip{graph.clip(index)});
    for (const Track& track : bound.clip->tracks()) {
      SceneObject* target = track.path.empty() ? &root : root.FindChild(track.path);
      if (target) bound.trackChannels.emplace_back(&track, ChannelOf(*target, track.property));
    }
  }
  _written = _rest;
}

std::size_t Rig::ChannelOf(SceneObject& target, const Property& property) {
  for (std::size_t i = 0; i < _channels.size(); ++i) {
    if (_channels[i].target.identity() == target.identity() && _channels[i].property == property) return i;
  }
  _rest.push_back(property.get(target).numbers);
  _channels.push_back({target, property});
  return _channels.size() - 1;
}

void Rig::Sample(std::size_t clip, float progress, Pose& pose) const {
  const BoundClip& bound = _clips[clip];
  const bool loops = bound.clip->loops();
  // At progress 2.25 a looping clip of 2 seconds is read at 0.5 seconds, while one that does not
  // loop stays at its end, 2 seconds.
  const float seconds = (loops ? glm::fract(progress) : Clamp01(progress)) * bound.clip->length();
  for (const auto& [track, channel] : bound.trackChannels) {
    // Combining with the rest value, not with what `pose` holds, keeps repeated sampling from
    // adding up.
    pose[channel] = Combine(track->property.mode, _rest[channel], track->Sample(seconds, loops));
  }
}

void Rig::Mix(Pose& pose, const Pose& goal, float weight) const {
  for (std::size_t i = 0; i < pose.size(); ++i) {
    // Blending equal values could still round them, and `Write` would then take a resting channel
    // for a changed one.
    if (pose[i] == goal[i]) continue;
    pose[i] = _channels[i].property.mode == Property::Mode::Rotate
                  ? ToNumbers(Lerp(ToRotation(pose[i]), ToRotation(goal[i]), weight))
                  : glm::mix(pose[i], goal[i], weight);
  }
}

void Rig::Write(const Pose& pose) {
  for (std::size_t i = 0; i < pose.size(); ++i) {
    if (pose[i] == _written[i]) continue;
    _written[i] = pose[i];
    if (SceneObject* target = _channels[i].target.get()) _channels[i].property.set(*target, pose[i]);
  }
}

}  // namespace engine

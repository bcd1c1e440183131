/*
 * Builds clips out of tracks and timed events, and works out a track's value at a given time. Keys
 * and events stay in order of time, which sampling relies on, and the length grows to take in each
 * key and timed event.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

/// How fast a spline passes through a key. It starts and ends at rest unless it loops.
Vec4 SlopeAt(const Keyframes& keys, std::size_t index, bool loops) {
  const std::size_t last = keys.size() - 1;
  if (!loops && (index == 0 || index == last)) return Vec4(0);
  // In a loop the first and last keys count as one point, with the last stretch arriving and the
  // first leaving. For keys 0, 2 and 6 at 0, 1 and 3 seconds, the middle slope is 6 / 3 = 2 a
  // second.
  const std::size_t arriving = index == 0 ? last : index;
  const std::size_t leaving = index == last ? 0 : index;
  const Vec4 rise = keys[arriving].value.numbers - keys[arriving - 1].value.numbers +
                    keys[leaving + 1].value.numbers - keys[leaving].value.numbers;
  const float run =
      keys[arriving].seconds - keys[arriving - 1].seconds + keys[leaving + 1].seconds - keys[leaving].seconds;
  return rise / run;
}

}  // namespace

Vec4 Track::Sample(float seconds, bool loops) const {
  // The first key later than `seconds`. Of two keys at the same time the later one is thus `from`,
  // and `span` is never zero.
  const auto next = std::ranges::upper_bound(keys, seconds, {}, &Keyframe::seconds);
  if (next == keys.begin()) return keys.front().value.numbers;
  if (next == keys.end()) return keys.back().value.numbers;

  const Keyframe& from = next[-1];
  const Keyframe& to = *next;
  const float span = to.seconds - from.seconds;
  const float t = (seconds - from.seconds) / span;
  const Vec4 rise = to.value.numbers - from.value.numbers;
  if (to.ease != Ease::Spline) return from.value.numbers + rise * Eased(to.ease, t);

  const auto index = static_cast<std::size_t>(next - keys.begin());
  // `InOut` alone would stop at both keys; this adds their slopes. The factor t * (1 - t) is zero
  // at either end, so the curve still meets the keys.
  const Vec4 bend = SlopeAt(keys, index - 1, loops) * (1 - t) - SlopeAt(keys, index, loops) * t;
  return from.value.numbers + rise * Eased(Ease::InOut, t) + bend * (span * t * (1 - t));
}

Clip& Clip::Animate(std::string path, Property property, Keyframes keys) {
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keyframe::seconds)) {
    throw std::invalid_argument("Clip \"" + _name + "\" needs keys in order of time for \"" + path + "\"");
  }
  // Must come before the keys are moved into the track.
  Lasting(keys.back().seconds);
  _tracks.push_back({std::move(path), property, std::move(keys)});
  return *this;
}

Clip& Clip::Move(std::string path, Keyframes offsets) {
  return Animate(std::move(path), kPositionProperty, std::move(offsets));
}

Clip& Clip::Turn(std::string path, Keyframes degrees) {
  return Animate(std::move(path), kRotationProperty, std::move(degrees));
}

Clip& Clip::Scale(std::string path, Keyframes factors) {
  return Animate(std::move(path), kScaleProperty, std::move(factors));
}

Clip& Clip::At(float seconds, Action action) {
  // Events at the same time run in the order they were added.
  const auto place = std::ranges::upper_bound(_events, seconds, {}, &ClipEvent::seconds);
  _events.insert(place, {seconds, std::move(action)});
  return Lasting(seconds);
}

Clip& Clip::AtEnd(Action action) {
  // Infinity keeps these behind every timed event, even one added later, and playback cuts it to
  // whatever the length turns out to be.
  _events.push_back({std::numeric_limits<float>::infinity(), std::move(action)});
  return *this;
}

Clip& Clip::Lasting(float seconds) {
  _length = std::max(_length, seconds);
  return *this;
}

Clip& Clip::Looping() {
  _loops = true;
  return *this;
}

}  // namespace engine

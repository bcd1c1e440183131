#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/animation/property.h"
#include "engine/core/event.h"

namespace engine {

struct Keyframe {
  float seconds;
  AnimatedValue value;
  /// How the value gets here from the key before.
  Ease ease = Ease::InOut;
};

/// In order of time.
using Keyframes = std::vector<Keyframe>;

/// Keys for one property of one object. The first key holds before its time, and the last after.
struct Track {
  /// From the animator's object, as `FindChild` takes it; empty for that object itself.
  std::string path;
  Property property;
  Keyframes keys;

  Vec4 Sample(float seconds, bool loops) const;
};

struct ClipEvent {
  /// Cut to the clip's length.
  float seconds;
  Action action;
};

/// A piece of animation, as long as its last key or event. It is its own builder:
///
///     Clip("Close").Scale("Panel", {{0, 1}, {.2f, 0, Ease::Anticipate}}).AtEnd(Callback(page, &Page::Hide))
class Clip {
 public:
  explicit Clip(std::string name) : _name(std::move(name)) {}

  /// Throws when there are no keys, or they are out of order.
  Clip& Animate(std::string path, Property property, Keyframes keys);
  // These three are relative to the object's pose at rest.
  Clip& Move(std::string path, Keyframes offsets);
  Clip& Turn(std::string path, Keyframes degrees);
  Clip& Scale(std::string path, Keyframes factors);

  /// Runs `action` whenever playback passes that time, after the frame's pose is written. A clip that is
  /// being faded out runs none.
  Clip& At(float seconds, Action action);
  Clip& AtEnd(Action action);
  /// Makes the clip at least this long.
  Clip& Lasting(float seconds);
  /// Each track should then end on the value that it begins with.
  Clip& Looping();

  const std::string& name() const { return _name; }
  float length() const { return _length; }
  bool loops() const { return _loops; }
  const std::vector<Track>& tracks() const { return _tracks; }
  const std::vector<ClipEvent>& events() const { return _events; }

 private:
  std::string _name;
  std::vector<Track> _tracks;
  std::vector<ClipEvent> _events;
  float _length = 0;
  bool _loops = false;
};

using SharedClip = std::shared_ptr<const Clip>;

}  // namespace engine
